<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato texture</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Formato texture&lt;/h2&gt;&lt;p&gt;Il formato di file dell&apos;immagine dello sprite sheet. Sceglierne uno che il framework sia in grado di caricare.&lt;/p&gt;&lt;p&gt;Alcuni formati offrono ulteriori opzioni più sotto, come un formato pixel o un livello di qualità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>File texture</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;File texture&lt;/h2&gt;&lt;p&gt;Il nome del file dell&apos;immagine dello sprite sheet. Qui è un percorso assoluto e viene salvato relativo al file del progetto.&lt;/p&gt;&lt;p&gt;Con il multipack automatico viene aggiunto un indice solo quando vengono scritti più sheet: un singolo sheet mantiene il nome, più sheet diventano nome-0, nome-1, ... Aggiungere {n} o {n1} per numerare sempre gli sheet.&lt;/p&gt;&lt;p&gt;Con il multipack manuale il nome deve contenere {n}, che viene sostituito dal nome dello sheet.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Nome della variante di scala&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;indice multipack, a partire da 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;indice multipack, a partire da 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>Qualità JPG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità JPG&lt;/h2&gt;&lt;p&gt;Qualità della compressione jpg con perdita: 0 è la più bassa, 100 la migliore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>Livello ottimizzazione PNG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Livello ottimizzazione PNG&lt;/h2&gt;&lt;p&gt;Ottimizzazione senza perdita del file PNG.&lt;/p&gt;&lt;p&gt;0 scrive un file a 32 o 8 bit, a seconda del formato texture.&lt;br/&gt;1 scrive un PNG indicizzato (8 bit) quando l&apos;immagine può essere convertita senza perdita.&lt;br/&gt;Da 2 a 7 ottimizzano ulteriormente e possono essere lenti.&lt;/p&gt;&lt;p&gt;I livelli superiori a 1 usano la compressione Zopfli, che produce file più piccoli del 5-10 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>Qualità WebP</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità WebP&lt;/h2&gt;&lt;p&gt;0 dà bassa qualità e un file piccolo, 100 alta qualità e un file più grande. Oltre 100 l&apos;immagine viene salvata senza perdita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato pixel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Formato immagine&lt;/h2&gt;&lt;p&gt;Il formato pixel del file texture.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Formato&lt;/th&gt;&lt;th&gt;Bit per pixel&lt;/th&gt;&lt;th&gt;Alfa&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;varianti RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;solo RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;da 8 a 0,89&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variabile&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;solo alfa&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sì&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>Qualità PVR</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità PVR&lt;/h2&gt;&lt;p&gt;Qualità dei codec PVRTCI e PVRTCII: 0 è bassa qualità e alta velocità, 7 alta qualità e bassa velocità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>Qualità ASTC</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità ASTC&lt;/h2&gt;&lt;p&gt;0 è bassa qualità e alta velocità, 4 alta qualità e bassa velocità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>Qualità BasisU</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità Basis Universal&lt;/h2&gt;&lt;p&gt;0 è bassa qualità e alta velocità, 4 alta qualità e bassa velocità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>Qualità ETC1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualità ETC1&lt;/h2&gt;&lt;p&gt;Valori alti possono rallentare la pubblicazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>Qualità ETC2</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>Qualità DXT</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Qualità DXT&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Il dithering riduce le bande che compaiono quando si riduce il numero di colori.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>Capovolgi texture verticalmente</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Capovolgi texture verticalmente&lt;/h2&gt;&lt;p&gt;Salva la texture capovolta, per i framework che indirizzano le texture compresse via hardware a partire dall&apos;angolo in basso a sinistra.&lt;/p&gt;&lt;p&gt;Si applica solo ai formati texture hardware: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS e PKM.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>Gestione della trasparenza</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Gestione dell&apos;alfa&lt;/h2&gt;&lt;p&gt;Come vengono elaborati i valori di colore dei pixel trasparenti: mantenuti invariati, azzerati in nero trasparente, colorati con il colore del pixel opaco più vicino (riducendo gli artefatti sui bordi) oppure premoltiplicati per il valore alfa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Protezione dei contenuti</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Protezione dei contenuti&lt;/h2&gt;&lt;p&gt;Cifra parti dell&apos;immagine dello sprite sheet. Non consuma memoria e rallenta di poco il caricamento.&lt;/p&gt;&lt;p&gt;Per leggere gli sheet protetti, in un gioco cocos2d occorre sostituire due file.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasic</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Base</translation>
    </message>
    <message>
        <source>Simple algorithm for tilemaps and atlases</source>
        <translation>Algoritmo semplice per tilemap e atlanti</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>Ordina i valori dal più piccolo al più grande</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>Ordina i valori dal più grande al più piccolo</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>Prova tutte le varianti di ordinamento e usa il risultato che occupa meno spazio</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>Ordina gli sprite per nome</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>Ordina gli sprite per larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>Ordina gli sprite per altezza</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>Ordina gli sprite per area (larghezza*altezza)</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>Ordina gli sprite per perimetro (larghezza+altezza)</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRects</name>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Powerful packing algorithm</source>
        <translation>Algoritmo di packing potente</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>Prova tutti i posizionamenti disponibili e usa il risultato che occupa meno spazio</translation>
    </message>
    <message>
        <source>ShortSideFit</source>
        <translation>ShortSideFit</translation>
    </message>
    <message>
        <source>LongSideFit</source>
        <translation>LongSideFit</translation>
    </message>
    <message>
        <source>AreaFit</source>
        <translation>AreaFit</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>BottomLeft</translation>
    </message>
    <message>
        <source>ContactPoint</source>
        <translation>ContactPoint</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_AlgorithmFreeSizeMode</name>
    <message>
        <source>Fast</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>Riduce i valori di packing in potenza di 2 alla dimensione effettivamente usata</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>Reimpacchetta i contenuti cercando di usare almeno il 90% della texture</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>Offre il packing migliore, potrebbe richiedere un po&apos; di tempo...</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_AlgorithmId</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Base</translation>
    </message>
    <message>
        <source>Grid / Strip</source>
        <extracomment>Name of a packing algorithm: sprites on a regular grid</extracomment>
        <translation>Griglia / Striscia</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>Poligono</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT (potenza di 2)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>Potenza di 2 (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>Multiplo di 4</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>Larghezza e altezza della texture sono multipli di 4</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>Dimensione blocco di compressione</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>La dimensione della texture è un multiplo della dimensione del blocco di compressione</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>Allineato a word</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>La larghezza della texture è un multiplo di 2 (per formati a 16 bit)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>Qualsiasi dimensione</translation>
    </message>
</context>
<context>
    <name>AlgorithmSkyline</name>
    <message>
        <source>Skyline</source>
        <translation>Skyline</translation>
    </message>
    <message>
        <source>Fast packing of many similar sprites</source>
        <translation>Packing veloce di molti sprite simili</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>Nessuno sprite selezionato</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>Anteprima animazione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message numerus="yes">
        <source>%n FPS</source>
        <extracomment>Animation speed: %n frames per second</extracomment>
        <translation>
            <numerusform>%n FPS</numerusform>
            <numerusform>%n FPS</numerusform>
        </translation>
    </message>
    <message>
        <source>checkered</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>a scacchi</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>bianco</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>rosa</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>normal map senza texture: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>normal map adatta a più texture: %1, abbinata a %2</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>Nome della variante di scala &quot;%1&quot; non valido: non deve contenere un separatore di percorso né &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>Esportatore sconosciuto: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>È necessario impostare il nome del file %1</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>Scrittura di %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>Nota: la dimensione della texture %1 non è un multiplo della dimensione del blocco di compressione %2x%3. Usare --size-constraints CompressionBlocksize per una migliore compatibilità.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>Memoria esaurita durante la lettura delle opzioni e dei file di progetto.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>è un dispositivo o una pipe, non un file</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>Impossibile usare %1 come file delle impostazioni: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>Eccezione sconosciuta durante l&apos;aggiornamento degli sprite</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>Protezione dei contenuti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Protezione dei contenuti per Axmol, Cocos2d-x e Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry può cifrare parzialmente gli sprite sheet, rendendoli
inutilizzabili per chiunque rubi le immagini senza possedere la chiave.&lt;/p&gt;
&lt;p&gt;Vantaggi:&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;ul&gt;
&lt;li&gt;Easy to implement (decoder already part of framework code)&lt;/li&gt;
&lt;li&gt;Very fast decryption&lt;/li&gt;
&lt;li&gt;Secure (using XXTEA with 128 bit keys)&lt;/li&gt;
&lt;li&gt;No additional memory usage&lt;/li&gt;
&lt;/ul&gt;
Get more information here:</source>
        <translation>&lt;ul&gt;
&lt;li&gt;Facile da implementare (il decoder fa già parte del codice del framework)&lt;/li&gt;
&lt;li&gt;Decifratura molto veloce&lt;/li&gt;
&lt;li&gt;Sicura (usa XXTEA con chiavi a 128 bit)&lt;/li&gt;
&lt;li&gt;Nessun uso aggiuntivo di memoria&lt;/li&gt;
&lt;/ul&gt;
Maggiori informazioni qui:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Protezione dei contenuti di Mosaicry</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>Chiave di cifratura (128 bit), come 32 cifre esadecimali</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>Crea nuova chiave</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>Cancella / Disattiva</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>Salva come chiave globale</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usa chiave globale</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>nessun nome file specificato per il file %1</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>Scrittura di %1</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>Il nome file per il multipack deve contenere un segnaposto: {n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>Il nome dello sheet &quot;%1&quot; non deve contenere &quot;/&quot;, &quot;\&quot; o &quot;..&quot;: dà il nome al file di output %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>Il nome file per le varianti di scala deve contenere un segnaposto: {v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>Impossibile scrivere il file json %1</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>Impossibile scrivere il file XML %1</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>Impossibile scrivere il file plist %1</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>Versione del formato Cocos2d non supportata.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>il nome della classe</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 e %2 diventano entrambi l&apos;identificatore %3 in %4; rinominarne uno.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>sprite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>animazione &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>Le animazioni &quot;%1&quot; e &quot;%2&quot; diventano entrambe l&apos;identificatore %3 in %4; rinominarne una.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>Gli sprite &quot;%1&quot; e &quot;%2&quot; sono entrambi il frame %3 dell&apos;animazione %4 in %5; rinominarne uno.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>una funzione della classe</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>Impossibile scrivere il file header %1</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>Il nome del file header %1 non può comparire in una riga #include di %2: contiene virgolette doppie o un carattere di controllo.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>Impossibile scrivere il file sorgente %1</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>La classe CSS &quot;%2&quot; dello sprite %1 è già usata da un altro sprite; viene scritta come &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>Impossibile scrivere il file css %1</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>Usare &quot;Dati / Ritaglia nomi sprite&quot; per rimuovere le estensioni .png finali dai nomi degli sprite</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>Impossibile scrivere il file di dati %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>Il nome &quot;%1&quot; non può essere scritto in un file atlas: i lettori di atlas interpretano diversamente un nome vuoto o che contiene &quot;:&quot; o un a capo.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Impossibile scrivere il file lua %1</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>Il nome dello sprite &quot;%1&quot; contiene un carattere che separa campi o righe in %2; i lettori del file potrebbero non trovare questo sprite.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Impossibile scrivere il file di output gideros %1</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>Impossibile scrivere il file agk %1</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Impossibile scrivere il file di definizioni Slick2D %1</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>Il nome dello sheet %1 contiene un carattere che XML non può rappresentare.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>Il nome dello sprite %1 contiene un carattere che XML non può rappresentare.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>Il packing delle normal map non è supportato per SpriteKit</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Impossibile scrivere il file swift %1</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>Il nome %1 contiene metà di un carattere (U+%2) che %3 non può rappresentare.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>Impossibile inizializzare il template dell&apos;esportatore %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>Memoria esaurita durante l&apos;elaborazione del modello %1.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>Questa versione non può scrivere il formato di dati %1.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>File di testo per json/html come hash</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>Dati JSON come hash</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>File di testo per json/html come array</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>Dati JSON come array</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>File di testo per Unity(R), formato json con estensione .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>Dati JSON come hash, con estensione .txt per Unity(R)</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>File JSON per il motore V-Play</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>Dati JSON come hash per V-Play</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>File JSON per Spriter</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>Formato per UnrealEngine / Paper2d</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>Formato sprite sheet per UnrealEngine Paper2d</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>Dati JSON come array per Phaser 2</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>Dati JSON per Phaser</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>Dati JSON come hash per Phaser 2</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>File di dati per PixiJS</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>Dati JSON per PixiJS</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>File di dati per melonJS</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>Dati JSON per melonJS</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>File JSON per Spark AR Studio</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>Array JSON per Babylon.js SpriteMap</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>Dati JSON come array per Babylon.js</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>Hash JSON per Babylon.js SpritePackedManager</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>Dati JSON come hash per Babylon.js</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>File di risorse</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>Risorsa Godot 4 con sotto-risorse AtlasTexture</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>JSON multi-atlas di Phaser 3</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>Elenco di sprite in testo semplice</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>Scrivi gli scostamenti del ritaglio</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Testo dello sprite sheet per Unity</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>File header</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>File sorgente</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>Bundle atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>File di classe Swift</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>Formato per AppGameKit</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>File txt per AppGameKit</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>Formato per BHive</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>File json per BHive</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>Formato per CEGUI / OGRE</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>File XML per CEGUI / OGRE</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Formato semplice di sprite CSS per il web design</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>File di foglio di stile CSS</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>Formato plist versione 3 per cocos2d-x e Axmol</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>Formato plist per CocosCreator</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>Formato plist versione 3 per cocos2d</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>File plist per cocos2d/cocos2d-x</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>File header</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>File header con le definizioni per cocos2d-x</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>File sorgente</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>File sorgente con le definizioni per cocos2d-x</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>Per caricare i punti di pivot da un file plist è necessario cocos2d-x V3.11 o successivo.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Texture atlas per Flame Engine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>File texture atlas per Flame</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>Valore %2 non valido per &lt;%3&gt;. I valori possibili sono: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>Impossibile leggere l&apos;esportatore %1 con versione &quot;%2&quot;. Versioni supportate: &quot;1.0&quot;</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Formato per Gideros</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>File txt per Gideros mobile</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSONOptimized</name>
    <message>
        <source>MonoGame.Extended (www.monogameextended.net)</source>
        <translation>MonoGame.Extended (www.monogameextended.net)</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>Dati atlas JSON per MonoGame.Extended</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>Texture atlas per libGDX</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>File texture atlas per libGDX</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Formato per Moai</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>File lua per Moai</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>Solo sprite sheet (nessun file di dati)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>Esporta solo lo sprite sheet senza file di dati</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Formato per Slick2D</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>File di definizioni per Slick2D</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>File xml per Sparrow/Starling SDK</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>File XML per Sparrow/Starling SDK</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Texture atlas per Spine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>File texture atlas per Spine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>Bundle atlas</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>Directory atlasc che contiene tutti i file di dati e di immagine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>File header</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>File header con le definizioni per gli sprite e le animazioni</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>Formato plist per SpriteKit, file header Objective-C</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>File di classe Swift</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Classe Swift con metodi per creare oggetti SKTexture per sprite e animazioni</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>Formato plist per SpriteKit, con file di classe Swift</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>Formato XML generico</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>File XML semplice e generico</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>Mostra contorni</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>del file texture</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del file di dati</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del file header</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del file sorgente</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del bundle atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del file di classe Swift</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del file di risorse</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>del file «%1»</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>Affina il tipo di framework</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>Migliora la compatibilità con il framework</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>Si usa uno di questi? Allora selezionare un esportatore più adatto:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>mantieni
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>&amp;Apri immagine...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>Apre un&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Impossibile caricare l&apos;immagine</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>Dimensione: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Installa strumento da riga di comando</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>L&apos;installazione del client da riga di comando consente di usare Mosaicry dal terminale, all&apos;interno di script o makefile.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>Aggiungere il seguente percorso al path di sistema:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>È possibile farlo aggiungendo la seguente riga agli script che richiamano Mosaicry:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>Chiave di protezione dei contenuti</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>Impossibile decifrare l&apos;immagine protetta.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>Inserire la chiave di decifratura valida a 128 bit:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usa chiave globale</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>Dim. max</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dim. max&lt;/h2&gt;
&lt;p&gt;Imposta la dimensione massima della texture&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>Dim. fissa</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dimensione fissa&lt;/h2&gt;
&lt;p&gt;Imposta una dimensione fissa per la texture. Lasciare il valore vuoto perché sia il packer a determinare la dimensione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>Vincolo di dimensione</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Vincolo di dimensione&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Larghezza e altezza sono potenze di 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiplo di 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Larghezza e altezza sono multipli di 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Dimensione blocco di compressione&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Larghezza e altezza sono multipli della dimensione del blocco del formato pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Allineato a word&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ogni riga della texture inizia su un limite di 32 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Qualsiasi dimensione&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nessun vincolo&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>Forza quadrato</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Forza texture quadrata&lt;/h2&gt;
&lt;p&gt;Obbliga la texture ad avere una dimensione quadrata&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Varianti di scala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Varianti di scala&lt;/h2&gt;
&lt;p&gt;Scrive in un&apos;unica pubblicazione più varianti dello sprite sheet, ognuna con il proprio fattore di scala.&lt;/p&gt;&lt;p&gt;Il pulsante a forma di ingranaggio apre la finestra di configurazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Scala&lt;/h2&gt;
&lt;p&gt;Il fattore di scala di base degli sprite, di solito 1.&lt;/p&gt;&lt;p&gt;Usare le varianti di scala per scrivere sheet con più fattori.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>Modalità di scala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Modalità di scala&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Uniforme&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Scalatura uniforme&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Veloce&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel più vicino&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Scalatura per pixel art di 2, 3 o 4 volte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Scalatura per pixel art Eagle di 2 volte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Scalatura per pixel art di alta qualità di 2 volte&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Algoritmo&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Base&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Dispone gli sprite in righe&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Griglia / Striscia&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Dispone gli sprite in una griglia di celle uguali o in un&apos;unica striscia&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Il miglior packer di rettangoli&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Poligono&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Impacchetta gli sprite in base ai loro contorni poligonali&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>Euristica</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Euristica&lt;/h2&gt;
&lt;p&gt;La regola con cui MaxRects posiziona ogni sprite. &quot;Migliore&quot; le prova tutte e mantiene il risultato che occupa meno spazio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ordina per&lt;/h2&gt;
&lt;p&gt;L&apos;ordine degli sprite prima del posizionamento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ordinamento&lt;/h2&gt;
&lt;p&gt;L&apos;ordine degli sprite prima del posizionamento: crescente o decrescente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Packing&lt;/h2&gt;
&lt;p&gt;Quanto dura la ricerca dello sheet più piccolo con i vincoli di dimensione NPOT e Libero:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Veloce&lt;/b&gt;, &lt;b&gt;Buono&lt;/b&gt; o &lt;b&gt;Migliore&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Allinea alla griglia</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Allinea alla griglia&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Posiziona gli angoli in alto a sinistra degli sprite non ritagliati su coordinate dello sheet divisibili per questo valore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>Packer precedente</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Packer precedente&lt;/h2&gt;
&lt;p&gt;Impacchetta con il packer Polygon delle versioni precedenti, così un progetto meno recente mantiene il suo layout.&lt;/p&gt;&lt;p&gt;Se disattivato, viene usato il nuovo packer, più veloce, e il layout cambia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Scrive più sheet e file di dati quando gli sprite non entrano in uno solo.&lt;/p&gt;&lt;p&gt;I nomi degli sheet contengono un indice solo quando vengono scritti più sheet (nome-0, nome-1, ...); i tag {n} (da 0) e {n1} (da 1) numerano sempre gli sheet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>Consenti rotazione</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Consenti rotazione&lt;/h2&gt;
&lt;p&gt;Ruota gli sprite di 90 gradi dove si adattano meglio. Il verso, orario o antiorario, dipende dal formato di dati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>Rileva sprite identici</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alias automatico&lt;/h2&gt;
&lt;p&gt;Gli sprite identici vengono salvati una sola volta nello sheet, ma elencati ogni volta nel file di dati.&lt;/p&gt;&lt;p&gt;Gli sprite con alias sono contrassegnati dall&apos;icona della pila.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LibGDXFiltering_Filtering</name>
    <message>
        <source>Nearest</source>
        <extracomment>A texture filter of libGDX: nearest pixel</extracomment>
        <translation>Più vicino</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A texture filter of libGDX: linear interpolation</extracomment>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>MipMap</source>
        <translation>MipMap</translation>
    </message>
    <message>
        <source>MipMapNN</source>
        <translation>MipMapNN</translation>
    </message>
    <message>
        <source>MipMapLN</source>
        <translation>MipMapLN</translation>
    </message>
    <message>
        <source>MipMapNL</source>
        <translation>MipMapNL</translation>
    </message>
    <message>
        <source>MipMapLL</source>
        <translation>MipMapLL</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>Salva predefiniti</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>Salva le impostazioni correnti come valori predefiniti</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>Pubblica sprite sheet</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>Pubblica lo sprite sheet corrente</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>Forza pubblicazione sprite sheet</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>Forza la pubblicazione dello sprite sheet corrente</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>Aggiungi sprite...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>Aggiunge un nuovo sprite allo sheet</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>Aggiungi cartella smart...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>Aggiunge una cartella che contiene sprite</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>Rimuovi sprite</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>Rimuove gli sprite selezionati dallo sprite sheet</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>Visualizzatore PVR...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>Visualizzatore PVR</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>Dividi sheet...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>Divisore di texture</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Impostazioni sprite</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>Punti di pivot, scalatura degli sprite</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>Anteprima anim.</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>Anteprima animazioni</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>Il formato di dati &apos;%1&apos; non è disponibile. Scegliere un altro formato di dati.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>Il formato di dati &apos;%1&apos; non può scrivere file di dati.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>Salvare le impostazioni correnti come predefinite?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>Ogni nuovo progetto partirà con questi valori.&lt;br&gt;&lt;br&gt;È possibile ripristinare i valori predefiniti originali con &lt;i&gt;Ripristina impostazioni predefinite dello sprite sheet&lt;/i&gt; nelle Preferenze.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Tutti i formati (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selezionare uno o più file da aprire</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>Apri cartella sprite</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite non entra</numerusform>
            <numerusform>%n sprite non entrano</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>Texture vuota</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheet</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Lo sprite %7 di %1x%2 non entra in una texture %3x%4 con estrusione %5 e spaziatura dal bordo %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Non tutti gli sprite sono entrati nella texture:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;aumentare la dimensione della texture&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;ridurre il numero di sprite&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;attivare il multipack&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;ridurre la spaziatura dal bordo, ora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;ridurre la spaziatura tra sprite, ora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;ridurre l&apos;estrusione, ora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>Variante %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>Impossibile caricare %n immagine</numerusform>
            <numerusform>Impossibile caricare %n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>altre varianti hanno problemi</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Installa strumento da riga di comando</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>Installa il client da riga di comando</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Errore dell&apos;esportatore</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>Impossibile caricare gli esportatori:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>esportatore</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>Seleziona formato</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>Converti formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;Selezionare il formato del file di dati&lt;/b&gt;&lt;small&gt;&lt;p&gt;Il file di dati è un file di testo che contiene le coordinate degli sprite all&apos;interno dello sheet.&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>Normal map</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>Impacchetta con lo stesso layout</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Impacchetta con lo stesso layout&lt;/h2&gt;
&lt;p&gt;Le immagini degli sprite e le relative normal map vengono impacchettate in sprite sheet separati, con lo stesso layout.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Rilevamento automatico delle normal map&lt;/h2&gt;&lt;p&gt;Un&apos;euristica determina quali immagini sono normal map.&lt;/p&gt;&lt;p&gt;Se non funziona, disattivare questa opzione e contrassegnare le normal map con il filtro percorso o il suffisso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>Filtro percorso</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtro percorso&lt;/h2&gt;&lt;p&gt;Con il rilevamento automatico disattivato, ogni immagine il cui percorso file contiene questo testo è una normal map.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>Suffisso normal map</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Suffisso normal map&lt;/h2&gt;&lt;p&gt;Con il suffisso &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; è uno sprite e &lt;tt&gt;sprite_n.png&lt;/tt&gt; la sua normal map.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>File sprite sheet</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;File sprite sheet&lt;/h2&gt;&lt;p&gt;Il nome del file dello sheet delle normal map.&lt;/p&gt;&lt;p&gt;Usa il layout dello sheet principale, quindi non viene scritto alcun file di dati aggiuntivo.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 e %2 indicano lo stesso file: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 indica lo stesso file per due varianti di scala: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 indica lo stesso file per due sprite sheet: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>File texture</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>File sprite sheet delle normal map</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>il registro della pubblicazione</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>Formato dati</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Formato dati&lt;/h2&gt;
&lt;p&gt;Scegliere il formato di dati supportato dal proprio framework di gioco / web&lt;/p&gt;
&lt;p&gt;È possibile creare un esportatore di dati personalizzato se il framework preferito non è ancora supportato.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>Ritaglia nomi sprite</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ritaglia nomi sprite&lt;/h2&gt;
&lt;p&gt;Rimuove le estensioni dei file immagine dai nomi degli sprite, ad es. .png, .tga, ....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>Anteponi nome cartella</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Anteponi nome cartella smart&lt;/h2&gt;
&lt;p&gt;Antepone il nome della cartella smart come parte del nome dello sprite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>Rileva animazioni automaticamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Rileva animazioni automaticamente&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Gli sprite che terminano con un numero (ad es. walk_001, walk_002, ...) vengono raggruppati come animazione nel file di dati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>Cache busting</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Attiva cache busting&lt;/h2&gt;
&lt;p&gt;Aggiunge un breve hash (ad es. &lt;tt&gt;?v=abc123&lt;/tt&gt;) al nome del file texture scritto nel file di dati. I browser ricaricheranno la texture ogni volta che il suo contenuto cambia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>Percorso texture</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Percorso texture&lt;/h2&gt;
&lt;p&gt;Questo valore consente di anteporre un percorso al nome del file texture nel file di dati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtro&lt;/h2&gt;
&lt;p&gt;Imposta i valori di filtro nell&apos;esportatore LibGDX.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>Ottimizzazione dello spazio libero non riuscita: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>Ottimizzazione dello spazio libero non riuscita con un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>Durata del packing: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>Risultato migliore: %1x%2. Ottimizzazione...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>Ottimizzazione dello spazio libero</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>Esportatore sconosciuto</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>Rilevata eccezione sconosciuta; segnalarla a </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX deve essere &gt;= 1</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY deve essere &gt;= 1</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>Il layout identico forzato non è supportato con il ritaglio poligonale</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>La tolleranza del tracciatore non può essere negativa, valore attuale: %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>Ricerca dei file modificati</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>I file di input hanno lo stesso contenuto, niente da fare</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>Calcolo del layout</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>Calcolo del layout per %1</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>I file di output sono più recenti dei file di input, niente da fare</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>Esportatore sconosciuto %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>Nessuno sprite sheet scritto</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>Nessun nome file impostato.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>Recuperati gli output di una pubblicazione interrotta</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>I nomi file degli sprite sheet sono cambiati: %1 non viene più scritto.
Controllare i nuovi nomi dei file di output e aggiornare codice, scene o script che fanno riferimento a quelli vecchi.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>Alcuni sprite sono troppo grandi per una texture %1x%2, estrusione %3, spaziatura dal bordo %4:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>Possibili soluzioni:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - aumentare la dimensione della texture, minimo %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - ridurre la spaziatura dal bordo, attualmente %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - ridurre l&apos;estrusione, attualmente %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>Spazio insufficiente per impacchettare i seguenti sprite:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - aumentare la dimensione della texture, attualmente %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - ridurre il numero di sprite</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - attivare il multipack</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - ridurre la spaziatura tra sprite, attualmente %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>Lo sprite sheet risultante per la variante &apos;%3&apos; è %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>Lo sprite sheet risultante è %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>Sprite sheet risultanti per la variante &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>Sprite sheet risultanti:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>Lo sprite sheet risultante per la variante &apos;%1&apos; è vuoto</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>Lo sprite sheet risultante è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite non entra</numerusform>
            <numerusform>%n sprite non entrano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n sprite non può essere inserito nello sprite sheet</numerusform>
            <numerusform>%n sprite non possono essere inseriti nello sprite sheet</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>Memoria esaurita durante la lettura delle cartelle degli sprite.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>Memoria esaurita durante il caricamento degli sprite.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>Memoria esaurita durante la preparazione degli sprite.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>Memoria esaurita durante la scrittura dei fogli e dei file di dati.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>Memoria esaurita durante l&apos;impacchettamento degli sprite.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>Memoria esaurita durante il caricamento di %1.</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>Interruzione.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>Inviato indipendentemente dall&apos;attivazione della raccolta dati, senza alcun identificatore: la verifica degli aggiornamenti invia la versione del programma, se si desiderano aggiornamenti beta, il sistema operativo e la sua versione e la lingua dell&apos;interfaccia; gli elementi della guida dal nostro sito web vengono recuperati con la versione del programma, il formato di dati (solo per i formati forniti con il programma), la lingua dell&apos;interfaccia e la versione del feed.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>Identificatore utente casuale: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>ancora nessuno</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>Supportare un formato di dati personalizzato aggiungendo un esportatore personalizzato.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>Riavviare Mosaicry dopo aver modificato la directory degli esportatori.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>Directory degli esportatori personalizzati:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>Estensioni</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>Colori della griglia:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(è necessario riavviare Mosaicry)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>Chiudi automaticamente la finestra di pubblicazione</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interfaccia utente</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>Avvisi globali ignorati:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Impostazioni predefinite dello sprite sheet:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>Tutte le impostazioni dell&apos;applicazione:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Ripristina configurazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aggiornamenti di Mosaicry&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Includi aggiornamenti beta (sempre attivo nelle versioni beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Attiva la raccolta dati</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Aggiornamenti &amp;&amp; privacy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Lingua modificata</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Riavviare l&apos;applicazione per applicare la nuova lingua.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>Ripristinare i valori predefiniti salvati?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>Ripristinare davvero i valori predefiniti salvati alle impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Ripristinare Mosaicry?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry verrà chiuso e tutte le modifiche non salvate andranno perse!</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>Tipi di file non supportati.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>Tipi di file non supportati: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>%n file ignorato!</numerusform>
            <numerusform>%n file ignorati!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>Impossibile rimuovere gli elementi</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>I seguenti elementi si trovano in una cartella smart e non possono essere rimossi.
Per rimuoverli, è possibile spostarli nel file system o rimuovere la cartella smart dallo sheet.

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>Pubblica...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Pubblicazione...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>nascondi avvisi</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>chiudi automaticamente la finestra in caso di successo</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>In attesa ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>Elaborazione ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>Pubblicazione non riuscita: nessun file è stato scritto.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>Esiste già una normal map con questo nome</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>Nome dello sprite già in uso</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Impossibile caricare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>Impossibile ricavare un fattore base per il layout identico. Modificare i fattori di scala o consentire le frazioni per alcuni di essi</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>Dispone gli sprite su una griglia regolare; lo sprite più grande determina la dimensione delle celle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>L&apos;opzione --%1 (%2) viene omessa: un&apos;altra opzione ha già quel nome.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>L&apos;opzione --%1 richiede un valore</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>Valore non valido per --%1: %2, richiesto %3 maggiore o uguale a %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>Valore non valido per --%1: %2, richiesto %3 minore o uguale a %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>Valore non valido per --%1: %2, richiesto %3</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>numero intero</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>numero intero senza segno</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>numero in virgola mobile</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>Valore non valido per --%1: &apos;%2&apos;, richieste coordinate x,y</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>Valore di colore non valido specificato per --%1.
Usare 3 coppie di cifre esadecimali (0-9, a-f); ogni coppia rappresenta un canale di colore
nell&apos;ordine rosso, verde, blu. Ad es. ff0000 = rosso, ffffff = bianco, 000000 = nero</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation non è disponibile per il formato &quot;%1&quot;: il formato non supporta sprite ruotati.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Il formato texture ATF non è più supportato!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>Impossibile determinare il formato interno ppm. Usare --texture-format (ppm_ascii|ppm_binary)</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>Formato sconosciuto: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd non è più supportato, usare invece l&apos;opzione --variant.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant è deprecato, usare invece l&apos;opzione --variant.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension è deprecato. Usare invece {v} come segnaposto nei nomi file.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: il valore deve contenere almeno &lt;scale&gt;:&lt;extension&gt;, valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: il primo valore deve essere un numero in virgola mobile (scala), valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: la scala deve essere compresa tra 0.01 e 10.0, valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: larghezza specificata, ma altezza mancante</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: il valore deve essere &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], valore attuale: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: la variabile d&apos;ambiente %1 non è impostata</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>Livelli di ottimizzazione per --png-opt-level: [0..7] dove 0=disattivato, 7=estremo, 2=predefinito</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>Il formato di output pkm è supportato solo con ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (attuale: %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 non è più supportato, usare invece --pixel-format RGB565.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 non è più supportato, usare invece --pixel-format RGBA4444.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>Tipo di dithering non consentito per questo formato pixel. Usarne uno tra: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr è deprecato. Usare invece --flip-y.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y non ha effetto per il formato texture &apos;%1&apos;; vengono capovolti solo i formati texture hardware (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm).</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>La chiave ContentProtection deve essere di 128 bit: 32 cifre esadecimali</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>La chiave ContentProtection deve essere di 128 bit: 32 cifre esadecimali [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection è attualmente supportato solo per .pvr.ccz</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; è deprecato. Usare invece &quot;--data &lt;filename&gt; --format cocos2d&quot;.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>Specificare un file di output o usare --texture-format</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>L&apos;estensione del file di output &apos;%1&apos; non corrisponde a &apos;%2&apos; (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>Impossibile scrivere %1 come valore dell&apos;enum %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum TextureFormat. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum OutputFormat. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum DxtCompressionMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum JpegXrColorMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum PvrCompressionQuality. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum Etc1CompressionQuality. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum Etc2CompressionQuality. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum DitherType. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum AlphaHandling. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum MultiPackMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum TrimMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum PivotPoint. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum AlgorithmId. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum AlgorithmFreeSizeMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum SizeConstraints. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum Heuristic. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum SortBy. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum Order. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum Filtering. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 non è un elemento dell&apos;enum ScaleMode. I valori possibili sono %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>Numero &quot;%1&quot; non valido in &lt;%2&gt; (riga %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentativo di analizzare un nodo di tipo %1 come %2 (riga %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>contenuto non valido in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>contenuto non valido in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; mancante in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; mancante</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>Algoritmo sconosciuto</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>Algoritmo sconosciuto: %1
Algoritmi disponibili: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>Raccolta degli alias</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>Sincronizzazione dei dati degli sprite</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>Ottimizzazione degli sprite</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>La larghezza fissa è in conflitto con il vincolo di dimensione POT.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>L&apos;altezza fissa è in conflitto con il vincolo di dimensione POT.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>Il vincolo di dimensione POT è in conflitto con il fattore base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>La larghezza fissa della texture è in conflitto con il vincolo di dimensione &quot;Multiplo di 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>L&apos;altezza fissa della texture è in conflitto con il vincolo di dimensione &quot;Multiplo di 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>La larghezza fissa della texture è in conflitto con la dimensione del blocco di compressione (%1).</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>L&apos;altezza fissa della texture è in conflitto con la dimensione del blocco di compressione (%1).</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>La larghezza fissa è in conflitto con le texture allineate a word.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>La larghezza fissa è in conflitto con forza quadrato</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>L&apos;altezza fissa è in conflitto con forza quadrato</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>La larghezza fissa deve essere un multiplo del fattore base (%1)</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>L&apos;altezza fissa deve essere un multiplo del fattore base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>Larghezza fissa della texture: l&apos;esportatore richiede che la larghezza sia un multiplo di %1</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>Altezza fissa della texture: l&apos;esportatore richiede che l&apos;altezza sia un multiplo di %1</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>Memoria esaurita durante il packing. Ridurre la dimensione massima della texture o la spaziatura tra sprite.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>La spaziatura tra sprite %1 è troppo grande per il packer Polygon, il massimo è %2.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>La spaziatura dal bordo %1 è troppo grande per il packer Polygon, il massimo è %2.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>Impossibile impacchettare &apos;%1&apos; (nessuna forma), contattare %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>Packing: tentativo %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>Esportatore %1: tipo di file %2 già impostato</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>Nessuna informazione trovata per il tipo di dati %1</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Aggiungere &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; al progetto Unity.&lt;br&gt;Per maggiori informazioni vedere &lt;a href=&apos;%2&apos;&gt;Introduzione a Unity&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: la larghezza deve essere un intero, valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: la larghezza deve essere almeno 1, valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: l&apos;altezza deve essere un intero, valore attuale: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: l&apos;altezza deve essere almeno 1, valore attuale: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>Veloce (nearest neighbor)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x (ingrandimento fisso 2x)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x (ingrandimento fisso 3x)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x (ingrandimento fisso 4x)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x (ingrandimento fisso 2x)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x (ingrandimento fisso 2x)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>accetta valori frazionari</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>Nome variante</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>Filtro sprite</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>Dim. max texture</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>Layout identico</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>La scala minima è 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>Imposta 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>La scala massima è 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>Imposta 10</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>Esiste già una variante con questo nome</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>Varianti di scala</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;Varianti di scala&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>Forza layout identico</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>Fattore comune:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>generico @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>generico @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>generico -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>generico -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>cartelle: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>cartelle: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>Nessuna variante di scala</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>Il layout identico forzato non può essere usato insieme a
filtri sprite o al ritaglio poligonale.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>Fattore comune: ERRORE</translation>
    </message>
    <message>
        <source>&lt;html&gt;

Could not derive a common factor for the&lt;br/&gt;
scaling within the range of 1..64 pixels.&lt;br/&gt;&lt;br/&gt;

Please choose scaling factors that create integer&lt;br/&gt;
values like for example
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Some other factors might work too:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

As a last resort you might allow fractional values for&lt;br/&gt;
some of the factors by selecting &lt;em&gt;accept fractional values&lt;/em&gt;&lt;br/&gt;
but this might lead to artifacts on the sprites.

&lt;/html&gt;</source>
        <translation>&lt;html&gt;

Impossibile ricavare un fattore comune per la&lt;br/&gt;
scalatura nell&apos;intervallo 1..64 pixel.&lt;br/&gt;&lt;br/&gt;

Scegliere fattori di scala che producano valori&lt;br/&gt;
interi, come ad esempio
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Anche altri fattori potrebbero funzionare:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

Come ultima risorsa è possibile consentire valori frazionari per&lt;br/&gt;
alcuni fattori selezionando &lt;em&gt;accetta valori frazionari&lt;/em&gt;,&lt;br/&gt;
ma ciò potrebbe causare artefatti sugli sprite.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>Fattore comune: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accettato come frazione)&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;

The common factor for the sprite sheet is %1.&lt;br/&gt;&lt;br/&gt;

This means that all values which are a multiple of this&lt;br/&gt;
value can be multiplied with the scale factors resulting&lt;br/&gt;
in integer numbers. E.g.&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Paddings will all be derived from this value as well as sprites &lt;br/&gt;
will be padded to match a multiple of the factor.&lt;br/&gt;&lt;br/&gt;

If the value is too high you can select &lt;em&gt;accept fractional values&lt;/em&gt;&lt;br/&gt;
on individual scale factors - which might lead to artifacts when&lt;br/&gt;
rendering the sprites

&lt;/html&gt;</source>
        <extracomment>%1 is the common factor (a number), %2 a table of examples; &quot;accept fractional values&quot; names a check box</extracomment>
        <translation>&lt;html&gt;

Il fattore comune dello sprite sheet è %1.&lt;br/&gt;&lt;br/&gt;

Ciò significa che tutti i valori multipli di questo&lt;br/&gt;
valore possono essere moltiplicati per i fattori di scala ottenendo&lt;br/&gt;
numeri interi. Ad es.&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Anche tutte le spaziature verranno ricavate da questo valore, e gli sprite &lt;br/&gt;
verranno estesi fino a un multiplo del fattore.&lt;br/&gt;&lt;br/&gt;

Se il valore è troppo alto, è possibile selezionare &lt;em&gt;accetta valori frazionari&lt;/em&gt;&lt;br/&gt;
su singoli fattori di scala, il che potrebbe causare artefatti durante&lt;br/&gt;
il rendering degli sprite

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>Impossibile applicare il preset</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Nome variante&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Il nome della variante. Con più di una variante i nomi dei file di dati e texture devono contenere {v}: Mosaicry scrive un insieme di file per ogni variante e sostituisce {v} con il nome della variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scala&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Il fattore con cui Mosaicry scala gli sprite che esistono in una sola risoluzione, per creare questa variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Filtro sprite&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Colloca gli sprite già scalati su sheet diversi. Se corrispondono più filtri vince la corrispondenza più lunga; un filtro vuoto corrisponde a tutti gli sprite.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Dim. max texture&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Una dimensione massima dello sheet per questa variante; sostituisce il massimo delle impostazioni di layout.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Consenti valori frazionari&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Con un layout identico forzato Mosaicry mantiene intere tutte le coordinate degli sprite in ogni variante; questa opzione consente valori frazionari.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>Formato sconosciuto: %1
Formati disponibili: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>Formato dell&apos;esportatore di dati sconosciuto: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>Questo file è stato creato con una versione più recente di Mosaicry (%1).&lt;br/&gt;Impossibile caricare il file MWS.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>Impossibile aprire il file %1 in lettura: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>L&apos;esportatore di dati con id &quot;%1&quot; non è stato trovato su questo sistema.&lt;br/&gt;Se si usa un esportatore personalizzato, assicurarsi che il percorso nelle preferenze punti alla directory in cui è salvato.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>La spaziatura interna non è più supportata, usare invece la spaziatura tra sprite e il margine di ritaglio!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Il formato texture ATF non è più supportato!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>Impossibile caricare le impostazioni predefinite</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;Usare &quot;Salva predefiniti&quot; per aggiornare le impostazioni predefinite!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>Esportatore sconosciuto</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>Il file %1 è vuoto: non è un file di progetto.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>Il file %1 non è un file di progetto o è danneggiato: i file di progetto sono documenti XML (i file di progetto nel vecchio formato binario non sono più supportati).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Mantieni pixel trasparenti</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>I pixel trasparenti vengono copiati senza modifiche dalla texture di input a quella di output</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Azzera pixel trasparenti</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>I valori di colore dei pixel trasparenti vengono impostati a 0 (nero trasparente)</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Riduci artefatti sui bordi</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>I pixel trasparenti assumono il colore del pixel opaco più vicino</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Premoltiplica alfa</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>Tutti i valori di colore vengono moltiplicati per i valori alfa</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Scarta canale alfa</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>Imposta il canale alfa a 255 (completamente opaco); i canali di colore vengono mantenuti.</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DitherType</name>
    <message>
        <source>NearestNeighbour</source>
        <translation>NearestNeighbour</translation>
    </message>
    <message>
        <source>no dithering</source>
        <translation>nessun dithering</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A dither type (an adjective): colours are rounded, without dithering</extracomment>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>FloydSteinberg</source>
        <translation>FloydSteinberg</translation>
    </message>
    <message>
        <source>Floyd Steinberg, no alpha</source>
        <translation>Floyd Steinberg, senza alfa</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd Steinberg, con alfa</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson, senza alfa</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson, con alfa</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant basso</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>Solo PNG-8: dithering minimo</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant medio</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>Solo PNG-8: dithering medio</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant alto</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>Solo PNG-8: dithering forte</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>Quantizzazione lineare</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>Percettiva</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>Quantizzazione percettiva</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Bassa qualità, veloce</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Veloce, percettiva</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Veloce, deprecata</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Alta qualità, lenta</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Lenta, percettiva</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Lenta, deprecata</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Bassa qualità, veloce</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Veloce, percettiva</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Veloce, deprecata</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Alta qualità, lenta</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Lenta, percettiva</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Lenta, deprecata</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>Impacchetta tutti gli sprite in un&apos;unica texture</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>Impacchetta automaticamente più sheet se necessario</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>Configura manualmente quali sprite vengono impacchettati in quale sheet</translation>
    </message>
</context>
<context>
    <name>SettingsBase_OutputFormat</name>
    <message>
        <source>RGBA8888</source>
        <translation>RGBA8888</translation>
    </message>
    <message>
        <source>32bit, 8bit/channel, 8bit transparency</source>
        <translation>32 bit, 8 bit/canale, trasparenza a 8 bit</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 bit, 4 bit/canale, trasparenza a 4 bit</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 bit, 5 bit/canale, trasparenza a 1 bit</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 bit, 5 bit/canale, trasparenza a 5 bit</translation>
    </message>
    <message>
        <source>BGRA8888</source>
        <translation>BGRA8888</translation>
    </message>
    <message>
        <source>RGB888</source>
        <translation>RGB888</translation>
    </message>
    <message>
        <source>24bit, 8bit/channel, no transparency</source>
        <translation>24 bit, 8 bit/canale, nessuna trasparenza</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 bit: 5 bit rosso, 6 bit verde, 5 bit blu, nessuna trasparenza</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>Compressione PVRTC, 2 bit per pixel</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>Compressione PVRTC, 4 bit per pixel</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGB</source>
        <translation>PVRTCI 2bpp RGB</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGB</source>
        <translation>PVRTCI 4bpp RGB</translation>
    </message>
    <message>
        <source>PVRTCII 2bpp</source>
        <translation>PVRTCII 2bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 2bit per pixel</source>
        <translation>Compressione PVRTC2, 2 bit per pixel</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>Compressione PVRTC2, 4 bit per pixel</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>Compressione ETC1</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1, solo canale alfa</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>Compressione ETC2</translation>
    </message>
    <message>
        <source>ETC2 RGBA</source>
        <translation>ETC2 RGBA</translation>
    </message>
    <message>
        <source>ETC2 Alpha</source>
        <translation>ETC2 alfa</translation>
    </message>
    <message>
        <source>DXT1/BC1</source>
        <translation>DXT1/BC1</translation>
    </message>
    <message>
        <source>Compressed with DXT1, 1 bit transparency</source>
        <translation>Compresso con DXT1, trasparenza a 1 bit</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>Compresso con DXT5, trasparenza</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>Compresso con ASTC 4x4 (8,00 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>Compresso con ASTC 5x4 (6,40 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>Compresso con ASTC 5x5 (5,12 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>Compresso con ASTC 6x5 (4,27 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>Compresso con ASTC 6x6 (3,56 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>Compresso con ASTC 8x5 (3,20 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>Compresso con ASTC 8x6 (2,67 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>Compresso con ASTC 8x8 (2,00 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>Compresso con ASTC 10x5 (2,56 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>Compresso con ASTC 10x6 (2,13 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>Compresso con ASTC 10x8 (1,60 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>Compresso con ASTC 10x10 (1,28 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>Compresso con ASTC 12x10 (1,07 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>Compresso con ASTC 12x12 (0,89 bit/pixel)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>Compresso con BasisUniversal ETC1S</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>Compresso con BasisUniversal UASTC</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>Trasparenza a 8 bit</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>Intensità a 8 bit, trasparenza a 8 bit</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Molto bassa</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>Qualità molto bassa, molto veloce</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Bassa qualità, veloce</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>Qualità normale</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>Buona qualità, lenta</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>Qualità molto buona, molto lenta</translation>
    </message>
</context>
<context>
    <name>SettingsBase_TextureFormat</name>
    <message>
        <source>PNG-32</source>
        <translation>PNG-32</translation>
    </message>
    <message>
        <source>PNG (32bit)</source>
        <translation>PNG (32 bit)</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8 (indicizzato)</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG (8 bit indicizzato)</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR (ver. 3)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>Formato texture PowerVR, PVR versione 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>Formato texture PowerVR, PVR versione 3, compresso con gzip</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>Formato texture PowerVR, PVR versione 3, compresso con zlib, header cocos2d</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>Formato immagine JPG, compressione con perdita, nessuna trasparenza</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>BMP a 24 bit</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Formato immagine Targa</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tagged Image File Format</source>
        <translation>Tagged Image File Format</translation>
    </message>
    <message>
        <source>PKM</source>
        <translation>PKM</translation>
    </message>
    <message>
        <source>PKM image format, ETC1 compression</source>
        <translation>Formato immagine PKM, compressione ETC1</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>Formato WebP senza perdita / con perdita</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture (versione 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture (versione 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture (compresso con gzip)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>File compresso ASTC</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>File compresso Basis Universal</translation>
    </message>
    <message>
        <source>DDS</source>
        <translation>DDS</translation>
    </message>
    <message>
        <source>DirectDraw Surface</source>
        <translation>DirectDraw Surface</translation>
    </message>
</context>
<context>
    <name>SettingsValidator</name>
    <message>
        <source>Texture file</source>
        <extracomment>Fills %1 of &quot;The %1 name must contain the following placeholder...&quot;</extracomment>
        <translation>File texture</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>L&apos;esportatore di dati con id &quot;%1&quot; non è stato trovato su questo sistema. Selezionarne un altro nel riquadro a sinistra o installare l&apos;esportatore. Se si usa un esportatore personalizzato, assicurarsi che il percorso nelle preferenze punti alla directory in cui è salvato.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>Disattiva file di dati</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; non supporta il multipack automatico.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>Usa multipack manuale</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>Disattiva multipack</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>Il formato di dati scelto illustra il sistema di esportatori basato su template di Mosaicry.&lt;br/&gt;&lt;br/&gt;Per maggiori informazioni vedere &lt;a href=&apos;%1&apos;&gt;Creare un esportatore personalizzato per Mosaicry&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Attivare l&apos;alfa premoltiplicato in cocos2d impostando&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;nel codice sorgente!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Attivare l&apos;alfa premoltiplicato in cocos2d-x impostando&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;nel codice sorgente!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>Gli sprite poligonali richiedono cocos2d-x V3.9 o successivo.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>Disattiva animazioni</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>Le animazioni CSS non possono essere usate con il multipack.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>Le animazioni CSS non possono essere usate con il ritaglio degli sprite.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>Disattiva ritaglio</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Quando si usa il formato texture PVR con Unity è necessario anche capovolgere la texture verticalmente (--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>Capovolgi texture verticalmente</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>I file di dati e texture devono trovarsi nella cartella &lt;i&gt;Assets&lt;/i&gt; del progetto Unity.&lt;br/&gt;Per maggiori informazioni vedere &lt;a href=&apos;%1&apos;&gt;Introduzione a Unity&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>Il nome %1 deve contenere il seguente segnaposto per funzionare con le &lt;i&gt;varianti di scala&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - sostituito con il nome della variante</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>Aggiungi {v}</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>Il nome %1 deve contenere il seguente segnaposto per funzionare con il multipack manuale.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - sostituito con il nome dello sheet</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>Aggiungi -{n}</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>Il nuovo esportatore %1 genera un solo file di dati per tutte le texture del multipack. &quot;%2&quot; non è più necessario nel nome del file di dati.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>Il nome del file texture dovrebbe terminare con &quot;.%1&quot;.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>Cambia in .%1</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>La content pipeline di MonoGame richiede nomi base diversi per i file texture e di dati.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>Aggiungi &quot;-texture&quot;</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>Il nome %1 dovrebbe terminare con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>La scala minima è 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>Imposta 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>La scala massima è 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>Imposta 10</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>Il vincolo di dimensione &quot;Potenza di 2&quot; è in conflitto con il fattore base %1 delle varianti di scala. È possibile disattivare le texture POT oppure consentire valori frazionari nelle varianti di scala.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>Disattiva vincolo POT</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>Si stanno usando varianti di scala con layout identico: le impostazioni della texture (come dimensione fissa e vincoli di dimensione) vengono sempre applicate allo sprite sheet non scalato (scala 1.0).</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La dimensione fissa è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La larghezza fissa è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>L&apos;altezza fissa è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>Disattiva vincolo &apos;multiplo di 4&apos;</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>La dimensione fissa della texture è in conflitto con il vincolo di dimensione &lt;i&gt;&apos;multiplo di 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>La larghezza fissa della texture è in conflitto con il vincolo di dimensione &lt;i&gt;&apos;multiplo di 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>L&apos;altezza fissa della texture è in conflitto con il vincolo di dimensione &lt;i&gt;&apos;multiplo di 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>Disattiva vincolo dimensione blocco di compressione</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>La dimensione fissa della texture è in conflitto con la dimensione del blocco di compressione (%1×%2)</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>La larghezza fissa della texture è in conflitto con la larghezza del blocco di compressione (%1)</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>L&apos;altezza fissa della texture è in conflitto con l&apos;altezza del blocco di compressione (%1)</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>La dimensione massima della texture per i dispositivi mobili non dovrebbe superare 2048. Texture più grandi potrebbero non essere visualizzate su alcuni dispositivi o causare sprite tremolanti.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La dimensione massima della texture è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La larghezza massima della texture è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>L&apos;altezza massima della texture è in conflitto con il vincolo di dimensione &lt;i&gt;potenza di due&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>&quot; o &quot;.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Imposta la dimensione a %1</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Imposta la larghezza a %1</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Imposta l&apos;altezza a %1</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>Impostazioni semplici</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>File di output</translation>
    </message>
    <message>
        <source>Framework</source>
        <extracomment>Label of the button that shows and picks the data format</extracomment>
        <translation>Framework</translation>
    </message>
    <message>
        <source>Cocos2d-x</source>
        <translation>Cocos2d-x</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>File texture</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Protezione dei contenuti</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato texture</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato pixel</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Varianti di scala</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>Packing</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>Dim. max</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>Modalità di ritaglio</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Estrusione</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>Impostazioni avanzate &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>Salva dati come ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>Salva texture come ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Scegli formato dati</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>La dim. max deve essere un intero &gt; 0</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>Nessun file di dati trovato.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>Formato non supportato.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>Impossibile analizzare il file di dati.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>Funzionalità non supportata:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>Impossibile caricare il file di dati.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>Salvataggio degli sprite non riuscito!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>Salvato %n sprite.</numerusform>
            <numerusform>Salvati %n sprite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>Salvato %n sprite senza sfondo.</numerusform>
            <numerusform>Salvati %n sprite senza sfondo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>Salvato %n sprite; %1 non può memorizzare la trasparenza, sfondo mantenuto.</numerusform>
            <numerusform>Salvati %n sprite; %1 non può memorizzare la trasparenza, sfondo mantenuto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>Il file definisce %n sprite.</numerusform>
            <numerusform>Il file definisce %n sprite.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>I rettangoli degli sprite si sovrappongono nello sheet (uno sheet impacchettato con poligoni?): gli sprite salvati conterranno parti dei vicini.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Divisore di sprite sheet&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Larghezza sprite:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Altezza sprite:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>Spaziatura tra sprite:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>Spaziatura dal bordo:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>Aprire prima uno sprite sheet.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>&amp;Rimuovi sfondo uniforme</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>Stima il colore di sfondo dagli angoli degli sheet senza trasparenza e lo rimuove dall&apos;anteprima e dagli sprite salvati (solo formati con trasparenza). Nella scheda Griglia le celle vuote vengono saltate solo mentre questa opzione è attiva. Disattivarla per mantenere lo sfondo o per sheet composti da tile opachi.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Directory di output:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Template nome sprite:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>Salva sprite</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprite salvati.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>Salva sprite selezionati</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>Questo sheet ha già la trasparenza.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>Niente da rimuovere: gli angoli di questo sheet non concordano su un unico colore di sfondo.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>Torna allo sheet</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>Seleziona gli sprite</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>Punti di pivot</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>Trascinare l&apos;indicatore o usare i tasti freccia (Maiusc: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>Bordi 9-patch</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>Trascinare le linee verdi.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>Punto di pivot</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>Attiva punti di pivot:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>Usa questo punto di pivot per gli sprite aggiunti in seguito</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>Scalatura</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Scalatura specifica dello sprite:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>Attiva scalatura 9-patch:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>Predefinito per i nuovi sprite:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: file o cartella inesistente</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>Formato di sostituzione: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>File ignorato a causa di --ignore-files: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>Rinominato %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>Aggiunta: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>Impossibile aprire la cartella smart: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>Caricamento immagini...</translation>
    </message>
</context>
<context>
    <name>SpriteSettings</name>
    <message>
        <source>Sprite</source>
        <translation>Sprite</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>Modalità di ritaglio</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Rimuove i pixel trasparenti attorno agli sprite.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Nessuno&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mantiene gli sprite così come sono&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;rimuove il bordo; gli sprite mantengono la dimensione originale quando vengono usati&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, mantieni posizione&lt;/b&gt;&lt;/td&gt;&lt;td&gt;gli sprite diventano più piccoli, la loro posizione viene salvata&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, posizione a 0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;gli sprite diventano più piccoli, la loro posizione è 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Contorno poligonale&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traccia il contorno di ogni sprite; usato dal packer Polygon&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Non tutti i framework supportano tutte le modalità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>Margine di ritaglio</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Margine di ritaglio&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Con un margine maggiore di 0, dopo il ritaglio viene lasciato un piccolo bordo di pixel trasparenti attorno a ogni sprite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>Soglia di trasparenza</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Soglia Trim/Crop&lt;/h2&gt;&lt;p&gt;I pixel con un valore alfa inferiore a questa soglia sono considerati trasparenti durante il ritaglio.&lt;/p&gt;&lt;p&gt;Valori consentiti: da 1 a 255, il predefinito è 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>Tolleranza del tracciatore</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tolleranza del tracciatore&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Quanto fedelmente il poligono tracciato segue il contorno dello sprite.&lt;/p&gt;&lt;p&gt;Valori alti includono un po&apos; di area trasparente e danno meno vertici; valori bassi seguono il contorno con precisione con molti vertici.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Estrusione</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Estrusione&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ripete i pixel del bordo di ogni sprite senza modificarne la dimensione.&lt;/p&gt;&lt;p&gt;Aiuta contro gli artefatti di colore e le linee tremolanti tra i tile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>Spaziatura dal bordo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Spaziatura dal bordo&lt;/h2&gt;&lt;p&gt;Pixel trasparenti tra gli sprite e il bordo dello sheet.&lt;/p&gt;&lt;p&gt;Il valore predefinito è 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>Spaziatura tra sprite</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Spaziatura tra sprite&lt;/h2&gt;&lt;p&gt;Pixel trasparenti tra gli sprite; non vengono aggiunti agli sprite.&lt;/p&gt;&lt;p&gt;Il valore predefinito è 2.&lt;/p&gt;&lt;p&gt;Un valore di almeno 2 impedisce al rendering OpenGL di includere pixel degli sprite vicini.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>Divisore comune</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Divisore comune&lt;/h2&gt;&lt;p&gt;Le dimensioni degli sprite vengono estese con pixel trasparenti finché non sono divisibili per questo valore; 1 le lascia invariate. Il massimo è 2048.&lt;/p&gt;&lt;p&gt;Consente di ottenere dimensioni degli sprite identiche o un layout identico tra i fattori di scala. Influisce anche sul ritaglio (Trim e Crop).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal value of the common divisor</extracomment>
        <translation>x:</translation>
    </message>
    <message>
        <source>  y:</source>
        <extracomment>Label of the vertical value of the common divisor; keep the leading spaces</extracomment>
        <translation>  y:</translation>
    </message>
</context>
<context>
    <name>SpriteSettingsPropertyAdapter</name>
    <message>
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Fattore di scala dello sprite</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Fattore di scala specifico dello sprite</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>Assoluto:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>Punto di pivot in pixel</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>Normalizzato:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>Punto di pivot relativo alla dimensione dello sprite</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefinito:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>Posizioni predefinite del punto di pivot</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>Sinistra / Alto:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>Bordi sinistro + superiore per la scalatura 9-patch</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>Destra / Basso:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>Bordi destro + inferiore per la scalatura 9-patch</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>Attiva scalatura 9-patch</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>Mantiene i pixel trasparenti</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>Rimuove i pixel trasparenti, usa la dimensione originale.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>Crop, posizione a 0</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>Rimuove i pixel trasparenti, usa la dimensione ritagliata, posizione a 0.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>Crop, mantieni posizione</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>Rimuove i pixel trasparenti, usa la dimensione ritagliata, mantiene la posizione.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>Contorno poligonale</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>Approssima il contorno dello sprite con un tracciato poligonale.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>dimensione originale</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>ruotato</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>posizione</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Impostazioni sprite</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>Esporta sprite sheet</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % di overdraw, %2 triangoli/sprite</translation>
    </message>
</context>
<context>
    <name>SpriteSidebar</name>
    <message>
        <source>Sprites</source>
        <translation>Sprite</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>Aggiungi sheet</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;Trascinare qui gli sprite&lt;br&gt;o le cartelle&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Impostazioni sprite</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Rinomina sheet</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Rimuovi sheet</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>Si usa un motore di gioco
o un framework web?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>Mostra tutti i framework (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>No, voglio solo creare sprite sheet</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>Variabile vuota prima del filtro: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>Filtro vuoto in: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>Filtro sconosciuto: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>Tag annidati troppo in profondità</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>Tag variabile vuoto</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>Tag blocco vuoto</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>Tag sconosciuto: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>Tag non chiuso nel template %1. Atteso uno tra: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>Fine inattesa del template</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>Template inclusi troppo in profondità: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>Nome del template %1 rifiutato: possono essere letti solo i file all&apos;interno della cartella dell&apos;esportatore</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>Template non trovato: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>Impossibile leggere il template: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>Il template supera i %1 byte</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>Il template include o estende se stesso</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>Nome della libreria %1 rifiutato</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>Il tag %1 richiede &apos;as name&apos; alla fine</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>Il tag %1 accetta %2 testi tra virgolette%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> e un conteggio</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>Tag %1: %2 non è un testo tra virgolette</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>Il nodo script della libreria %1 non ha una funzione di rendering</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>Impossibile leggere la libreria di script %1: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>La libreria di script %1 è troppo grande</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>Lo script %1 richiama se stesso troppo in profondità</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>Lo script %1 è stato eseguito per più di %2 ms ed è stato interrotto</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>Libreria di script %1: %2 (riga dello script %3)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>Le istruzioni &apos;for&apos; devono usare la forma &apos;for x in y&apos;: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>Il tag &apos;for&apos; ha ricevuto un argomento non valido: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>Condizione mancante nel tag if</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>&apos;%1&apos; inutilizzato alla fine dell&apos;espressione if</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>Fine inattesa dell&apos;espressione nel tag if</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>&apos;%1&apos; non atteso in questa posizione nel tag if</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 accetta due argomenti</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>Il formato atteso per %1 è &apos;value as name&apos; o &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>L&apos;argomento di autoescape deve essere &apos;on&apos; o &apos;off&apos;</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>Il tag &apos;cycle&apos; richiede almeno un argomento</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>Il cycle con nome &apos;%1&apos; non esiste</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>L&apos;istruzione &apos;firstof&apos; richiede almeno un argomento</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>Il tag now accetta un argomento di formato tra virgolette</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>Argomento di templatetag non valido; deve essere uno tra: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio accetta tre argomenti</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>La sintassi di regroup è &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>Errore: il tag include accetta un solo argomento</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>Il tag block accetta un argomento</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 non chiude il blocco %2</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>Errore: il tag extends accetta un solo argomento</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>Il tag extends può trovarsi solo all&apos;inizio del template</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>Libreria di plugin &apos;%1&apos; non trovata.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>Il passo di &apos;range&apos; deve essere un numero positivo, non %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>Il tag &apos;range&apos; richiede almeno tre argomenti</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>Argomenti non validi per il tag &apos;range&apos;</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>Il tag &apos;filter&apos; richiede almeno un filtro</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; non è consentito. Usare invece il tag &apos;autoescape&apos;.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>Il tag &apos;media_finder&apos; richiede almeno un argomento</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>Impossibile analizzare alcuni caratteri: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>Impossibile analizzare il resto: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>Il tag l10n_money richiede almeno un argomento</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>Il tag l10n_money_var richiede almeno tre argomenti</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>Il tag l10n_filesize_var richiede almeno due argomenti: la dimensione del file e il nome con cui memorizzarla</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>Il tag l10n_filesize richiede almeno la dimensione del file</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>Il tag with_locale accetta un argomento, un nome di impostazioni locali come &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>Il tag &apos;block&apos; con nome &apos;%1&apos; compare più di una volta</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>Modelli estesi troppo in profondità: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>Il tag extends può comparire una sola volta in un modello</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>Il tag &apos;load&apos; richiede almeno un argomento</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>Variabili e attributi non possono iniziare con un trattino basso: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>Il tag %1 non accetta argomenti</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup richiede un attributo in base al quale raggruppare, non %1</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; Impostazioni di base</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>Informazioni sull&apos;esportatore aggiornate</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;Il file .mws usa l&apos;id esportatore deprecato &lt;tt&gt;%1&lt;/tt&gt;, che ora viene convertito nel nuovo id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Salvare il file .mws per non visualizzare più questo messaggio informativo&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Scegli formato dati</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1: salva come ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questo file è facoltativo. Ignorato se il nome file è vuoto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>Nome della variante di scala</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>indice multipack, a partire da 0</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>indice multipack, a partire da 1</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>Segnaposto:</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>Normal map</translation>
    </message>
</context>
<context>
    <name>TextureSettingsSprites</name>
    <message>
        <source>Sprites</source>
        <translation>Sprite</translation>
    </message>
</context>
<context>
    <name>TextureSettingsTextureFile</name>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>Salva texture come ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>senza perdita</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>Trascina qui il tuo sprite sheet...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Apri sprite sheet</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>&amp;Apri texture...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>Apre una texture di sprite sheet</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Divisore di sprite sheet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Apri sprite sheet</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>Impossibile leggere l&apos;immagine</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry non riesce a leggere i dati dell&apos;immagine da &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>Trascinare qui gli sprite&lt;br/&gt;o le cartelle</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>Vengono aggiunti tutti gli sprite di una cartella.&lt;br/&gt;Le modifiche nella cartella aggiornano&lt;br/&gt;automaticamente lo sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>Normal map: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>Si usa Phaser o PixiJS? Selezionare l&apos;esportatore corrispondente per la migliore compatibilità!</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>Usa PixiJS</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Usa Phaser 2</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Usa Phaser &gt;=3</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>Si usa CocosCreator? Selezionare l&apos;esportatore corrispondente per la migliore compatibilità!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>Usa CocosCreator</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Mantieni Cocos2D-x</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>Alcuni sprite sono troppo grandi per lo sprite sheet. Aumentare la dimensione massima della texture o scalare gli sprite. È anche possibile attivare il ritaglio (Trim) per rimuovere la trasparenza attorno agli sprite.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>Alcuni sprite sono troppo grandi per lo sprite sheet. Aumentare la dimensione massima della texture o scalare gli sprite.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>Alcuni sprite sono troppo grandi per lo sprite sheet. Possono entrarci impostando l&apos;estrusione a 0, ma nel gioco potrebbero comparire artefatti ai bordi degli sprite.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>Imposta estrusione=0</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>Non tutti gli sprite entrano nello sprite sheet. È possibile attivare il multipack per creare più sprite sheet contemporaneamente.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>Attiva multipack</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>Usare il formato texture PNG-8 per ridurre del %1% la dimensione del file dello sprite sheet</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>Usa formato PNG-8</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>Impossibile caricare %n immagine: %1</numerusform>
            <numerusform>Impossibile caricare %n immagini: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>Immagini illeggibili: %1</translation>
    </message>
</context>
</TS>
