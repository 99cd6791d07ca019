<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Textuurformaat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Textuurformaat&lt;/h2&gt;&lt;p&gt;Het bestandsformaat van de sprite-sheetafbeelding. Kies er een dat uw framework kan laden.&lt;/p&gt;&lt;p&gt;Sommige formaten bieden hieronder nog opties, zoals een pixelformaat of een kwaliteitsniveau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Textuurbestand</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Textuurbestand&lt;/h2&gt;&lt;p&gt;De bestandsnaam van de sprite-sheetafbeelding. Hier staat die als absoluut pad en hij wordt relatief ten opzichte van het projectbestand opgeslagen.&lt;/p&gt;&lt;p&gt;Bij automatische multipack wordt alleen een index toegevoegd als er meer dan één sheet wordt geschreven: één sheet houdt de naam, meerdere worden naam-0, naam-1, ... Voeg {n} of {n1} toe om de sheets altijd te nummeren.&lt;/p&gt;&lt;p&gt;Bij handmatige multipack moet de naam {n} bevatten, dat door de naam van de sheet wordt vervangen.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Naam van schaalvariant&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack-index, vanaf 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack-index, vanaf 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>JPG-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;JPG-kwaliteit&lt;/h2&gt;&lt;p&gt;Kwaliteit van de JPG-compressie met verlies: 0 is de laagste, 100 de beste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>PNG-optimalisatie</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PNG-optimalisatie&lt;/h2&gt;&lt;p&gt;Verliesvrije optimalisatie van het PNG-bestand.&lt;/p&gt;&lt;p&gt;0 schrijft een 32-bits of 8-bits bestand, afhankelijk van het textuurformaat.&lt;br/&gt;1 schrijft een geïndexeerde (8-bits) PNG als de afbeelding zonder verlies kan worden omgezet.&lt;br/&gt;2 tot 7 optimaliseren verder en kunnen langzaam zijn.&lt;/p&gt;&lt;p&gt;Niveaus boven 1 gebruiken Zopfli-compressie, die 5 tot 10 % kleinere bestanden geeft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>WebP-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;WebP-kwaliteit&lt;/h2&gt;&lt;p&gt;0 geeft lage kwaliteit en een klein bestand, 100 hoge kwaliteit en een groter bestand. Boven 100 wordt de afbeelding verliesvrij opgeslagen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformaat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Afbeeldingsformaat&lt;/h2&gt;&lt;p&gt;Het pixelformaat van het textuurbestand.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Formaat&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;nee&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;nee&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA-varianten&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;nee&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;alleen RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 tot 0.89&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variabel&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alleen alpha&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>PVR-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PVR-kwaliteit&lt;/h2&gt;&lt;p&gt;Kwaliteit van de codecs PVRTCI en PVRTCII: 0 is lage kwaliteit en hoge snelheid, 7 hoge kwaliteit en lage snelheid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>ASTC-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ASTC-kwaliteit&lt;/h2&gt;&lt;p&gt;0 is lage kwaliteit en hoge snelheid, 4 hoge kwaliteit en lage snelheid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>BasisU-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Basis Universal-kwaliteit&lt;/h2&gt;&lt;p&gt;0 is lage kwaliteit en hoge snelheid, 4 hoge kwaliteit en lage snelheid.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>ETC1-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ETC1-kwaliteit&lt;/h2&gt;&lt;p&gt;Hoge waarden kunnen het publiceren vertragen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>ETC2-kwaliteit</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>DXT-kwaliteit</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;DXT-kwaliteit&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering vermindert de banden die ontstaan wanneer het aantal kleuren wordt verkleind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>Textuur verticaal spiegelen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Textuur verticaal spiegelen&lt;/h2&gt;&lt;p&gt;Slaat de textuur ondersteboven op, voor frameworks die hardwaregecomprimeerde texturen vanaf linksonder adresseren.&lt;/p&gt;&lt;p&gt;Geldt alleen voor de hardware-textuurformaten: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS en PKM.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>Omgang met transparantie</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alpha-behandeling&lt;/h2&gt;&lt;p&gt;Hoe de kleurwaarden van transparante pixels worden verwerkt: ongewijzigd behouden, gewist naar transparant zwart, gevuld met de kleur van de dichtstbijzijnde dekkende pixel (wat randartefacten vermindert) of voorvermenigvuldigd met de alphawaarde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Inhoudsbescherming</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Inhoudsbescherming&lt;/h2&gt;&lt;p&gt;Versleutelt delen van de sprite-sheetafbeelding. Het kost geen geheugen en weinig laadtijd.&lt;/p&gt;&lt;p&gt;Een cocos2d-game moet twee bestanden vervangen om beschermde sheets te lezen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasic</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Simple algorithm for tilemaps and atlases</source>
        <translation>Eenvoudig algoritme voor tilemaps en atlassen</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>Sorteert waarden van klein naar groot</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>Sorteert waarden van groot naar klein</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>Probeert alle sorteervarianten en gebruikt het resultaat met de minste ruimte</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>Sorteert sprites op naam</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>Sorteert sprites op breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>Sorteert sprites op hoogte</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>Sorteert sprites op hun oppervlakte (breedte*hoogte)</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>Sorteert sprites op hun omtrek (breedte+hoogte)</translation>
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
        <translation>Krachtig packalgoritme</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>Probeert alle beschikbare plaatsingen en gebruikt het resultaat met de minste ruimte</translation>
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
        <translation>Snel</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>Snijdt packwaarden met machten van 2 bij tot de werkelijk gebruikte grootte</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>Pakt de inhoud opnieuw in om minstens 90% van de textuur te benutten</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>Levert de beste packing, kan even duren...</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_AlgorithmId</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Grid / Strip</source>
        <extracomment>Name of a packing algorithm: sprites on a regular grid</extracomment>
        <translation>Raster / strook</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>Polygoon</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT (macht van 2)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>Macht van 2 (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>Veelvoud van 4</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>Breedte en hoogte van de textuur zijn veelvouden van 4</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>Compressieblokgrootte</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>De textuurgrootte is een veelvoud van de compressieblokgrootte</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>Woorduitgelijnd</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>De textuurbreedte is een veelvoud van 2 (voor 16-bitsformaten)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>Willekeurige grootte</translation>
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
        <translation>Snel packen van veel gelijksoortige sprites</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>Geen sprites geselecteerd</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>Animatievoorbeeld</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <translation>geblokt</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>wit</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>roze</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>normal map zonder textuur: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>normal map past bij meerdere texturen: %1, gekoppeld aan %2</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>Ongeldige naam van schaalvariant &quot;%1&quot;: die mag geen padscheidingsteken of &quot;..&quot; bevatten.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>Onbekende exporter: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>De bestandsnaam voor het %1-bestand moet zijn ingesteld</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>%1 wordt geschreven (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>Let op: textuurgrootte %1 is geen veelvoud van de compressieblokgrootte %2x%3. Gebruik --size-constraints CompressionBlocksize voor betere compatibiliteit.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>Onvoldoende geheugen bij het lezen van de opties en projectbestanden.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>het is een apparaat of een pipe, geen bestand</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>Kan %1 niet als instellingenbestand gebruiken: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>Onbekende uitzondering bij het bijwerken van sprites</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>Inhoudsbescherming</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Inhoudsbescherming voor Axmol, Cocos2d-x en Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry kan uw sprite sheets gedeeltelijk versleutelen, zodat ze
nutteloos zijn voor iedereen die uw afbeeldingen steelt zonder de sleutel te hebben.&lt;/p&gt;
&lt;p&gt;Voordelen:&lt;/p&gt;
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
&lt;li&gt;Eenvoudig in te bouwen (de decoder zit al in de frameworkcode)&lt;/li&gt;
&lt;li&gt;Zeer snelle ontsleuteling&lt;/li&gt;
&lt;li&gt;Veilig (XXTEA met 128-bits sleutels)&lt;/li&gt;
&lt;li&gt;Geen extra geheugengebruik&lt;/li&gt;
&lt;/ul&gt;
Meer informatie vindt u hier:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Mosaicry-inhoudsbescherming</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>Versleutelingssleutel (128 bit), als 32 hexadecimale cijfers</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>Nieuwe sleutel maken</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>Wissen / uitschakelen</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>Opslaan als globale sleutel</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Globale sleutel gebruiken</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>geen bestandsnaam opgegeven voor het %1-bestand</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>%1 wordt geschreven</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>De bestandsnaam voor multipack moet een plaatshouder bevatten: {n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>Sheetnaam &quot;%1&quot; mag geen &quot;/&quot;, &quot;\&quot; of &quot;..&quot; bevatten: die benoemt het uitvoerbestand %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>De bestandsnaam voor schaalvarianten moet een plaatshouder bevatten: {v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>Kan JSON-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>Kan XML-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>Kan plist-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>Deze versie van het Cocos2d-formaat wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>de klassenaam</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 en %2 worden allebei de identifier %3 in %4; geef er één een andere naam.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>sprite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>animatie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>De animaties &quot;%1&quot; en &quot;%2&quot; worden allebei de identifier %3 in %4; geef er één een andere naam.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>De sprites &quot;%1&quot; en &quot;%2&quot; zijn allebei frame %3 van animatie %4 in %5; geef er één een andere naam.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>een functie van de klasse</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>Kan headerbestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>De headerbestandsnaam %1 kan niet in een #include-regel van %2 staan: die bevat een dubbel aanhalingsteken of een besturingsteken.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>Kan bronbestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>De CSS-klasse &quot;%2&quot; van sprite %1 is al van een andere sprite; ze wordt geschreven als &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>Kan CSS-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>Gebruik &quot;Gegevens / Spritenamen inkorten&quot; om .png-extensies uit de spritenamen te verwijderen</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>Kan gegevensbestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>De naam &quot;%1&quot; kan niet in een atlasbestand worden geschreven: atlaslezers vatten een lege naam of een naam met &quot;:&quot; of een regeleinde anders op.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Kan Lua-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>Spritenaam &quot;%1&quot; bevat een teken dat in %2 velden of regels scheidt; lezers van het bestand vinden deze sprite mogelijk niet.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Kan Gideros-uitvoerbestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>Kan AGK-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Kan Slick2D-definitiebestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>De sheetnaam %1 bevat een teken dat XML niet kan bevatten.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>De spritenaam %1 bevat een teken dat XML niet kan bevatten.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>Normal maps packen wordt niet ondersteund voor SpriteKit</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Kan Swift-bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>De naam %1 bevat een half teken (U+%2) dat %3 niet kan bevatten.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>Kan exportersjabloon %1 niet initialiseren: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>Onvoldoende geheugen bij het verwerken van het sjabloon %1.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>Het gegevensformaat %1 kan door deze versie niet worden geschreven.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>Tekstbestand voor JSON/HTML als hash</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>JSON-gegevens als hash</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>Tekstbestand voor JSON/HTML als array</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>JSON-gegevens als array</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Tekstbestand voor Unity(R), JSON-formaat met extensie .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>JSON-gegevens als hash, met extensie .txt voor Unity(R)</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>JSON-bestand voor de V-Play-engine</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>JSON-gegevens als hash voor V-Play</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>JSON-bestand voor Spriter</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>Formaat voor UnrealEngine / Paper2d</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>Sprite-sheetformaat voor UnrealEngine Paper2d</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>JSON-array-gegevens voor Phaser 2</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>JSON-gegevens voor Phaser</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>JSON-hash-gegevens voor Phaser 2</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>Gegevensbestand voor PixiJS</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>JSON-gegevens voor PixiJS</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>Gegevensbestand voor melonJS</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>JSON-gegevens voor melonJS</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>JSON-bestand Spark AR Studio</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>JSON-array voor Babylon.js SpriteMap</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>JSON-array-gegevens voor Babylon.js</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>JSON-hash voor Babylon.js SpritePackedManager</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>JSON-hash-gegevens voor Babylon.js</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>Resourcebestand</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>Godot 4-resource met AtlasTexture-subresources</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>Phaser 3-multi-atlas-JSON</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>Spritelijst als platte tekst</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>Trimverschuivingen schrijven</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Unity-sprite-sheettekst</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Headerbestand</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Bronbestand</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>Atlasbundel</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Swift-klassebestand</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>Formaat voor AppGameKit</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>txt-bestand voor AppGameKit</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>Formaat voor BHive</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>JSON-bestand voor BHive</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>Formaat voor CEGUI / OGRE</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>XML-bestand voor CEGUI / OGRE</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Eenvoudig CSS-spriteformaat voor webdesign</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>CSS-stylesheetbestand</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>plist-formaat versie 3 voor cocos2d-x en Axmol</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>plist-formaat voor CocosCreator</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>plist-formaat versie 3 voor cocos2d</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>plist-bestand voor cocos2d/cocos2d-x</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Headerbestand</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>Headerbestand met definities voor cocos2d-x</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Bronbestand</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>Bronbestand met definities voor cocos2d-x</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>U hebt cocos2d-x V3.11 of nieuwer nodig om pivotpunten uit een plist-bestand te laden.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Textuuratlas voor Flame Engine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>textuuratlasbestand voor Flame</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>Ongeldige waarde %2 voor &lt;%3&gt;. Mogelijke waarden zijn: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>Kan exporter %1 met versie &quot;%2&quot; niet lezen. Ondersteunde versies zijn: &quot;1.0&quot;</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Formaat voor Gideros</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>txt-bestand voor Gideros Mobile</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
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
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>JSON-atlasgegevens voor MonoGame.Extended</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>Textuuratlas voor libGDX</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>textuuratlasbestand voor libGDX</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Formaat voor Moai</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Lua-bestand voor Moai</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>Alleen sprite sheet (geen gegevensbestand)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>Exporteert alleen de sprite sheet, zonder gegevensbestand</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Formaat voor Slick2D</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>definitiebestand voor Slick2D</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>XML-bestand voor Sparrow/Starling SDK</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>XML-bestand voor Sparrow/Starling SDK</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Textuuratlas voor Spine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>textuuratlasbestand voor Spine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>Atlasbundel</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>atlasc-map met alle gegevens- en afbeeldingsbestanden</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>Headerbestand</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>headerbestand met definities voor de sprites en animaties</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>plist-formaat voor SpriteKit, Objective-C-headerbestand</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Swift-klassebestand</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Swift-klasse met methoden die SKTexture-objecten voor uw sprites en animaties maken</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>plist-formaat voor SpriteKit, met Swift-klassebestand</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>Algemeen XML-formaat</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>eenvoudig, algemeen XML-bestand</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>Contouren tonen</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>van het textuurbestand</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van het gegevensbestand</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van het headerbestand</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van het bronbestand</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van de atlasbundel</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van het Swift-klassebestand</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>van het resourcebestand</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>van het bestand &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>Frameworktype verfijnen</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>Compatibiliteit met het framework verbeteren</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>Gebruikt u een van deze? Kies dan een beter passende exporter:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>behouden
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>Afbeelding &amp;openen...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>Een afbeelding openen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Kan afbeelding niet laden</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>Grootte: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>Kan afbeelding niet opslaan</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Opdrachtregelprogramma installeren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>Met het opdrachtregelprogramma kunt u Mosaicry gebruiken vanuit de terminal, in scripts of makefiles.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>Voeg het volgende pad toe aan uw systeempad:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Dat kan door de volgende regel toe te voegen aan uw scripts die Mosaicry aanroepen:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>Sleutel voor inhoudsbescherming</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>Kan de beschermde afbeelding niet ontsleutelen.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>Voer de geldige 128-bits ontsleutelingssleutel in:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Globale sleutel gebruiken</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>Max. grootte</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Max. grootte&lt;/h2&gt;
&lt;p&gt;Stelt de maximale grootte van de textuur in&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>Vaste grootte</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Vaste grootte&lt;/h2&gt;
&lt;p&gt;Stelt een vaste grootte voor de textuur in. Laat de waarde leeg om de packer de grootte te laten bepalen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>Groottebeperking</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Groottebeperking&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breedte en hoogte zijn machten van 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Veelvoud van 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breedte en hoogte zijn veelvouden van 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compressieblokgrootte&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breedte en hoogte zijn veelvouden van de blokgrootte van het pixelformaat&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Woorduitgelijnd&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Elke rij van de textuur begint op een 32-bitsgrens&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Willekeurige grootte&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Geen beperking&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>Vierkant afdwingen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Vierkante textuur afdwingen&lt;/h2&gt;
&lt;p&gt;Dwingt een vierkante grootte voor de textuur af&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Schaalvarianten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Schaalvarianten&lt;/h2&gt;
&lt;p&gt;Schrijft in één publicatie meerdere varianten van de sprite sheet, elk met een eigen schaalfactor.&lt;/p&gt;&lt;p&gt;De knop met het tandwiel opent het configuratievenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Schaal&lt;/h2&gt;
&lt;p&gt;De basisschaalfactor van de sprites, meestal 1.&lt;/p&gt;&lt;p&gt;Gebruik de schaalvarianten om sheets met meerdere factoren te schrijven.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>Schaalmodus</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Schaalmodus&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Vloeiend&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Vloeiend schalen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Snel&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Dichtstbijzijnde pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel-art schalen met 2, 3 of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle-pixel-art schalen met 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel-art in hoge kwaliteit schalen met 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritme</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Algoritme&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Plaatst de sprites in rijen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Raster / strook&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Plaatst de sprites in een raster van gelijke cellen, of in één strook&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;De beste rechthoekpacker&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygoon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pakt de sprites volgens hun polygooncontouren&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>Heuristiek</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Heuristiek&lt;/h2&gt;
&lt;p&gt;De regel waarmee MaxRects elke sprite plaatst. &apos;Beste&apos; probeert ze allemaal en houdt het resultaat dat de minste ruimte gebruikt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sorteren op&lt;/h2&gt;
&lt;p&gt;De volgorde van de sprites voordat ze worden geplaatst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sorteervolgorde</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sorteervolgorde&lt;/h2&gt;
&lt;p&gt;De volgorde van de sprites voordat ze worden geplaatst: oplopend of aflopend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Packen&lt;/h2&gt;
&lt;p&gt;Hoe lang het zoeken naar de kleinste sheet duurt bij de groottebeperkingen NPOT en Vrij:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Snel&lt;/b&gt;, &lt;b&gt;Goed&lt;/b&gt; of &lt;b&gt;Beste&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Uitlijnen op raster</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Uitlijnen op raster&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Plaatst de linkerbovenhoeken van niet-getrimde sprites op sheetcoördinaten die deelbaar zijn door deze waarde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>Oude packer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Oude packer&lt;/h2&gt;
&lt;p&gt;Pakt met de polygoonpacker van oudere versies, zodat een ouder project zijn lay-out behoudt.&lt;/p&gt;&lt;p&gt;Uitgevinkt wordt de snellere nieuwe packer gebruikt en verandert de lay-out.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Schrijft meerdere sheets en gegevensbestanden als de sprites niet op één sheet passen.&lt;/p&gt;&lt;p&gt;De sheetnamen krijgen alleen een index als er meer dan één sheet wordt geschreven (naam-0, naam-1, ...); de tags {n} (vanaf 0) en {n1} (vanaf 1) nummeren de sheets altijd.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>Rotatie toestaan</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Rotatie toestaan&lt;/h2&gt;
&lt;p&gt;Draait sprites 90 graden waar ze beter passen. De richting, met of tegen de klok in, volgt uit het gegevensformaat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>Identieke sprites herkennen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Automatische alias&lt;/h2&gt;
&lt;p&gt;Identieke sprites worden één keer in de sheet opgeslagen, maar elke keer in het gegevensbestand vermeld.&lt;/p&gt;&lt;p&gt;Sprites met een alias zijn gemarkeerd met het stapelpictogram.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LibGDXFiltering_Filtering</name>
    <message>
        <source>Nearest</source>
        <extracomment>A texture filter of libGDX: nearest pixel</extracomment>
        <translation>Nearest</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A texture filter of libGDX: linear interpolation</extracomment>
        <translation>Linear</translation>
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
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>Standaardwaarden opslaan</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>De huidige instellingen als standaardwaarden opslaan</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>Sprite sheet publiceren</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>Huidige sprite sheet publiceren</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>Publiceren afdwingen</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>Dwingt het publiceren van de huidige sprite sheet af</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>Sprites toevoegen...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>Een nieuwe sprite aan de sheet toevoegen</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>Smart folder toevoegen...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>Een map met sprites toevoegen</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>Sprites verwijderen</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>Geselecteerde sprites uit de sprite sheet verwijderen</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>PVR-viewer...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>PVR-viewer</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>Sheet opsplitsen...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>Textuursplitser</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-instellingen</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>Pivotpunten, sprites schalen</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>Animaties bekijken</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>Voorbeeld van animaties</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>Het gegevensformaat &apos;%1&apos; is niet beschikbaar. Kies een ander gegevensformaat.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>Het gegevensformaat &apos;%1&apos; kan geen gegevensbestanden schrijven.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>Huidige instellingen als standaardwaarden opslaan?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>Elk nieuw project begint met deze waarden.&lt;br&gt;&lt;br&gt;U kunt de ingebouwde standaardwaarden herstellen met &lt;i&gt;Standaardinstellingen van sprite sheets terugzetten&lt;/i&gt; in de Voorkeuren.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Alle formaten (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Kies een of meer bestanden om te openen</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>Spritemap openen</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite past niet</numerusform>
            <numerusform>%n sprites passen niet</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>Lege textuur</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 van %1x%2 past niet in textuur %3x%4 met extrude %5 en randopvulling %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Niet alle sprites pasten in de textuur:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;textuurgrootte vergroten&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;aantal sprites verminderen&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;multipack inschakelen&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;randopvulling verkleinen, nu %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;sprite-opvulling verkleinen, nu %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;extrude verkleinen, nu %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>Variant %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>%n afbeelding kon niet worden geladen</numerusform>
            <numerusform>%n afbeeldingen konden niet worden geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>andere varianten hebben problemen</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Opdrachtregelprogramma installeren</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>Opdrachtregelclient installeren</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>exporter</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Exporterfout</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>Kan exporter(s) niet laden:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>Formaat kiezen</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>Formaat omzetten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;Formaat van het gegevensbestand kiezen&lt;/b&gt;&lt;small&gt;&lt;p&gt;Het gegevensbestand is een tekstbestand met de coördinaten van de sprites in de sheet.&lt;/p&gt;&lt;/small&gt;</translation>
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
        <translation>Packen met dezelfde lay-out</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Packen met dezelfde lay-out&lt;/h2&gt;
&lt;p&gt;Spriteafbeeldingen en hun normal maps worden op aparte sprite sheets gepakt, met dezelfde lay-out.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>Automatisch herkennen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Normal maps automatisch herkennen&lt;/h2&gt;&lt;p&gt;Heuristieken bepalen welke afbeeldingen normal maps zijn.&lt;/p&gt;&lt;p&gt;Als ze zich vergissen, zet u deze optie uit en markeert u de normal maps met het padfilter of het achtervoegsel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>Padfilter</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Padfilter&lt;/h2&gt;&lt;p&gt;Met automatische herkenning uit is elke afbeelding waarvan het bestandspad deze tekst bevat een normal map.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>Achtervoegsel voor normal maps</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Achtervoegsel voor normal maps&lt;/h2&gt;&lt;p&gt;Met het achtervoegsel &lt;tt&gt;_n&lt;/tt&gt; is &lt;tt&gt;sprite.png&lt;/tt&gt; een sprite en &lt;tt&gt;sprite_n.png&lt;/tt&gt; de normal map ervan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>Sprite-sheetbestand</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite-sheetbestand&lt;/h2&gt;&lt;p&gt;De bestandsnaam van de normal-map-sheet.&lt;/p&gt;&lt;p&gt;Die gebruikt de lay-out van de hoofdsheet, dus er wordt geen extra gegevensbestand geschreven.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 en %2 verwijzen naar hetzelfde bestand: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 verwijst voor twee schaalvarianten naar hetzelfde bestand: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 verwijst voor twee sprite sheets naar hetzelfde bestand: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>Textuurbestand</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>Sprite-sheetbestand van de normal maps</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>het journaal van de publicatie</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>Gegevensformaat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Gegevensformaat&lt;/h2&gt;
&lt;p&gt;Kies het gegevensformaat dat uw game- of webframework ondersteunt&lt;/p&gt;
&lt;p&gt;Wordt uw favoriete framework nog niet ondersteund, dan kunt u uw eigen gegevensexporter maken.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>Spritenamen inkorten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Spritenamen inkorten&lt;/h2&gt;
&lt;p&gt;Verwijdert bestandsextensies van afbeeldingen uit de spritenamen - bv. .png, .tga, ....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>Mapnaam ervoor zetten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Naam van smart folder ervoor zetten&lt;/h2&gt;
&lt;p&gt;Zet de naam van de smart folder voor de spritenaam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>Animaties automatisch herkennen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Animaties automatisch herkennen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites waarvan de naam op een getal eindigt (bv. walk_001, walk_002, ...) worden in het gegevensbestand als animatie gegroepeerd.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>Cache busting</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cache busting inschakelen&lt;/h2&gt;
&lt;p&gt;Voegt een korte hash (bv. &lt;tt&gt;?v=abc123&lt;/tt&gt;) toe aan de textuurbestandsnaam in het gegevensbestand. Browsers laden de textuur opnieuw zodra de inhoud verandert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>Textuurpad</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Textuurpad&lt;/h2&gt;
&lt;p&gt;Met deze waarde kunt u een pad voor de bestandsnaam van de textuur in het gegevensbestand zetten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Stelt de filterwaarden in de LibGDX-exporter in.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>Optimaliseren van vrije ruimte mislukt: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>Optimaliseren van vrije ruimte mislukt door een onbekende fout.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>Duur van het packen: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>Beste resultaat: %1x%2. Optimaliseren...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>Vrije ruimte optimaliseren</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>Onbekende exporter</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>Onbekende uitzondering opgevangen - meld dit aan </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX moet &gt;= 1 zijn</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY moet &gt;= 1 zijn</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>Identieke lay-out afdwingen wordt niet ondersteund bij trimmen met polygonen</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>De tracertolerantie mag niet negatief zijn, is %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>Gewijzigde bestanden zoeken</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>Invoerbestanden hebben dezelfde inhoud, niets te doen</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>Lay-out berekenen</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>Lay-out berekenen voor %1</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>Uitvoerbestanden zijn nieuwer dan de invoerbestanden, niets te doen</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>Onbekende exporter %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>Geen sprite sheet geschreven</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>Geen bestandsnaam ingesteld.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>De uitvoer van een onderbroken publicatie is hersteld</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>en %n andere</numerusform>
            <numerusform>en %n andere</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>Bestandsnamen van sprite sheets gewijzigd: %1 wordt niet meer geschreven.
Controleer de nieuwe namen van de uitvoerbestanden en werk code, scènes of scripts bij die naar de oude verwijzen.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>Sommige sprites zijn te groot voor een textuur %1x%2, extrude %3, randopvulling %4:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>Zo lost u dit op:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - textuurgrootte vergroten, minstens %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - randopvulling verkleinen, nu %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - extrude verkleinen, nu %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>Geen ruimte meer om de volgende sprites te packen:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - textuurgrootte vergroten, nu %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - aantal sprites verminderen</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - multipack inschakelen</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - sprite-opvulling verkleinen, nu %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>Resulterende sprite sheet voor variant &apos;%3&apos; is %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>Resulterende sprite sheet is %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>Resulterende sprite sheets voor variant &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>Resulterende sprite sheets:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>Resulterende sprite sheet voor variant &apos;%1&apos; is leeg</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>Resulterende sprite sheet is leeg</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite past niet</numerusform>
            <numerusform>%n sprites passen niet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n sprite kan niet op de sprite sheet worden gepakt</numerusform>
            <numerusform>%n sprites kunnen niet op de sprite sheet worden gepakt</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>Onvoldoende geheugen bij het lezen van de spritemappen.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>Onvoldoende geheugen bij het laden van de sprites.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>Onvoldoende geheugen bij het voorbereiden van de sprites.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>Onvoldoende geheugen bij het schrijven van de sheets en gegevensbestanden.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>Onvoldoende geheugen bij het inpakken van de sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>Onvoldoende geheugen bij het laden van %1.</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>Wordt afgebroken.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>Verstuurd wordt of gegevensverzameling aan staat, zonder enige identificatie: de updatecontrole stuurt de programmaversie, of bèta-updates gewenst zijn, het besturingssysteem met versie en de taal van de interface; de hulpitems van onze website worden opgehaald met de programmaversie, het gegevensformaat (alleen voor formaten die met het programma worden meegeleverd), de taal van de interface en de feedversie.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>Uw willekeurige gebruikers-ID: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>Ondersteun uw eigen gegevensformaat met een eigen exporter.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>Start Mosaicry opnieuw nadat u de exportermap hebt gewijzigd.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>Map voor eigen exporters:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>Uitbreidingen</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>Rasterkleuren:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(herstart van Mosaicry nodig)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>Publicatievenster automatisch sluiten</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Gebruikersinterface</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>Genegeerde globale waarschuwingen:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Standaardinstellingen van sprite sheets:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>Alle programma-instellingen:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Configuratie terugzetten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mosaicry-updates&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Bèta-updates meenemen (altijd aan bij bètaversies)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Gegevensverzameling inschakelen</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Updates &amp;&amp; privacy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Start het programma opnieuw om de nieuwe taal toe te passen.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>Opgeslagen standaardwaarden terugzetten?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>Wilt u uw opgeslagen standaardwaarden echt terugzetten naar de fabrieksinstellingen?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle instellingen terugzetten?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Wilt u Mosaicry terugzetten?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry wordt gesloten en al uw niet-opgeslagen wijzigingen gaan verloren!</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>Niet-ondersteunde bestandstypen.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>Niet-ondersteunde bestandstypen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>%n bestand overgeslagen!</numerusform>
            <numerusform>%n bestanden overgeslagen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>Kan items niet verwijderen</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>De volgende items staan in een smart folder en kunnen niet worden verwijderd.
Om ze te verwijderen, verplaatst u ze in het bestandssysteem of verwijdert u de smart folder uit de sheet.

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>Publiceren...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Bezig met publiceren...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>waarschuwingen verbergen</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>venster automatisch sluiten bij succes</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>Wachten ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>Verwerken ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Afgebroken.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fouten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n waarschuwing</numerusform>
            <numerusform>%n waarschuwingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>Publiceren mislukt: er is geen bestand geschreven.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>Afbeeldingsformaat</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>Er bestaat al een normal map met deze naam</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>Spritenaam al in gebruik</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Kan afbeelding niet laden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>Kan geen basisfactor voor een identieke lay-out afleiden. Pas de schaalfactoren aan of sta voor sommige breuken toe</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>Plaatst sprites op een regelmatig raster, de grootste sprite bepaalt de celgrootte</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>Optie --%1 (%2) vervalt: een andere optie heeft die naam al.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>Optie --%1 vereist een waarde</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>Ongeldige waarde voor --%1: %2, %3 groter dan of gelijk aan %4 vereist</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>Ongeldige waarde voor --%1: %2, %3 kleiner dan of gelijk aan %4 vereist</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>Ongeldige waarde voor --%1: %2, %3 vereist</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>geheel getal</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>niet-negatief geheel getal</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>kommagetal</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>Ongeldige waarde voor --%1: &apos;%2&apos;, x,y-coördinaten vereist</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>Ongeldige kleurwaarde voor --%1.
Gebruik 3 paren hexadecimale cijfers (0-9, a-f), elk paar staat voor een kleurkanaal
in de volgorde rood, groen, blauw. Bv. ff0000 = rood, ffffff = wit, 000000 = zwart</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation is niet beschikbaar voor formaat &quot;%1&quot;: het formaat ondersteunt geen gedraaide sprites.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Het textuurformaat ATF wordt niet meer ondersteund!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>Kan het interne ppm-formaat niet afleiden. Gebruik --texture-format (ppm_ascii|ppm_binary)</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>Onbekend formaat: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd wordt niet meer ondersteund, gebruik in plaats daarvan de optie --variant.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant is verouderd, gebruik in plaats daarvan de optie --variant.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension is verouderd. Gebruik in plaats daarvan {v} als plaatshouder in bestandsnamen.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: de waarde moet minstens &lt;scale&gt;:&lt;extension&gt; bevatten, is: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: de eerste waarde moet een kommagetal zijn (schaal), is: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: de schaal moet tussen 0.01 en 10.0 liggen, is: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: breedte opgegeven, maar hoogte ontbreekt</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: de waarde moet &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]] zijn, is: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: de omgevingsvariabele %1 is niet ingesteld</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>Optimalisatieniveaus voor --png-opt-level: [0..7] met 0=uit, 7=extreem, 2=standaard</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>Het uitvoerformaat pkm wordt alleen ondersteund met ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (nu %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 wordt niet meer ondersteund, gebruik in plaats daarvan --pixel-format RGB565.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 wordt niet meer ondersteund, gebruik in plaats daarvan --pixel-format RGBA4444.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>Dithertype niet toegestaan voor dit pixelformaat. Gebruik een van </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr is verouderd. Gebruik in plaats daarvan --flip-y.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y heeft geen effect bij textuurformaat &apos;%1&apos;; alleen hardware-textuurformaten (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) worden gespiegeld.</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>ContentProtection-sleutel moet 128 bit zijn - 32 hexadecimale cijfers</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>ContentProtection-sleutel moet 128 bit zijn - 32 hexadecimale cijfers [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection wordt momenteel alleen ondersteund voor .pvr.ccz</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; is verouderd. Gebruik in plaats daarvan &quot;--data &lt;filename&gt; --format cocos2d&quot;.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>Geef een uitvoerbestand op of gebruik --texture-format</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>Uitvoerbestandsextensie &apos;%1&apos; past niet bij &apos;%2&apos; (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>Kan %1 niet schrijven als waarde van enum %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 is geen element van enum TextureFormat. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 is geen element van enum OutputFormat. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 is geen element van enum DxtCompressionMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 is geen element van enum JpegXrColorMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 is geen element van enum PvrCompressionQuality. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 is geen element van enum Etc1CompressionQuality. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 is geen element van enum Etc2CompressionQuality. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 is geen element van enum DitherType. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 is geen element van enum AlphaHandling. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 is geen element van enum MultiPackMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 is geen element van enum TrimMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 is geen element van enum PivotPoint. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 is geen element van enum AlgorithmId. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 is geen element van enum AlgorithmFreeSizeMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 is geen element van enum SizeConstraints. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 is geen element van enum Heuristic. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 is geen element van enum SortBy. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 is geen element van enum Order. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 is geen element van enum Filtering. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 is geen element van enum ScaleMode. Mogelijke waarden zijn %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>Ongeldig getal &quot;%1&quot; in &lt;%2&gt; (regel %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Kan een knoop van type %1 niet als %2 lezen (regel %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>ongeldige inhoud in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>ongeldige inhoud in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; ontbreekt in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; ontbreekt</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>Onbekend algoritme</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>Onbekend algoritme: %1
Beschikbare algoritmen: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>Aliassen verzamelen</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>Spritegegevens synchroniseren</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>Sprites optimaliseren</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>De vaste breedte botst met de groottebeperking POT.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>De vaste hoogte botst met de groottebeperking POT.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>De groottebeperking POT botst met de basisfactor (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>De vaste textuurbreedte botst met de groottebeperking &quot;Veelvoud van 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>De vaste textuurhoogte botst met de groottebeperking &quot;Veelvoud van 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>De vaste textuurbreedte botst met de compressieblokgrootte (%1).</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>De vaste textuurhoogte botst met de compressieblokgrootte (%1).</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>De vaste breedte botst met woorduitgelijnde texturen.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>De vaste breedte botst met vierkant afdwingen</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>De vaste hoogte botst met vierkant afdwingen</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>De vaste breedte moet een veelvoud van de basisfactor (%1) zijn</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>De vaste hoogte moet een veelvoud van de basisfactor (%1) zijn</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>Vaste textuurbreedte: de exporter vereist een breedte die een veelvoud van %1 is</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>Vaste textuurhoogte: de exporter vereist een hoogte die een veelvoud van %1 is</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>Onvoldoende geheugen bij het packen. Verklein de maximale textuurgrootte of de sprite-opvulling.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>Sprite-opvulling %1 is te groot voor de polygoonpacker, het maximum is %2.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>Randopvulling %1 is te groot voor de polygoonpacker, het maximum is %2.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>Kan &apos;%1&apos; niet packen (geen vormen), neem contact op met %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>Packen: poging %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>Exporter %1: bestandstype %2 al ingesteld</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>Geen informatie gevonden voor gegevenstype %1</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Voeg de &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; toe aan uw Unity-project.&lt;br&gt;Zie &lt;a href=&apos;%2&apos;&gt;Aan de slag met Unity&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: breedte moet een geheel getal zijn, is: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: breedte moet minstens 1 zijn, is: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: hoogte moet een geheel getal zijn, is: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: hoogte moet minstens 1 zijn, is: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>Vloeiend</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>Snel (naaste buur)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x (vaste vergroting 2x)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x (vaste vergroting 3x)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x (vaste vergroting 4x)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x (vaste vergroting 2x)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x (vaste vergroting 2x)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>breuken toestaan</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>Naam van variant</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>Spritefilter</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>Max. textuurgrootte</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>Identieke lay-out</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>De kleinste schaal is 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>0.01 instellen</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>De grootste schaal is 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>10 instellen</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>Er bestaat al een variant met deze naam</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>Schaalvarianten</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;Schaalvarianten&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>Identieke lay-out afdwingen</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>Gemeenschappelijke factor:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>algemeen @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>algemeen @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>algemeen -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>algemeen -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>mappen: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>mappen: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>Geen schaalvarianten</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>Identieke lay-out afdwingen kan niet samen met
spritefilters of trimmen met polygonen.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>Gemeenschappelijke factor: FOUT</translation>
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

Kan binnen het bereik van 1..64 pixels geen gemeenschappelijke&lt;br/&gt;
factor voor het schalen afleiden.&lt;br/&gt;&lt;br/&gt;

Kies schaalfactoren die gehele&lt;br/&gt;
waarden opleveren, bijvoorbeeld
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Sommige andere factoren werken misschien ook:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

Als laatste redmiddel kunt u voor&lt;br/&gt;
sommige factoren breuken toestaan met &lt;em&gt;breuken toestaan&lt;/em&gt;&lt;br/&gt;
maar dat kan artefacten op de sprites geven.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>Gemeenschappelijke factor: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (als breuk toegestaan)&lt;/td&gt;&lt;/tr&gt;</translation>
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

De gemeenschappelijke factor voor de sprite sheet is %1.&lt;br/&gt;&lt;br/&gt;

Dat betekent dat alle waarden die een veelvoud van deze&lt;br/&gt;
waarde zijn, vermenigvuldigd met de schaalfactoren, gehele&lt;br/&gt;
getallen opleveren. Bv.&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Alle opvullingen worden van deze waarde afgeleid, en sprites &lt;br/&gt;
worden opgevuld tot een veelvoud van de factor.&lt;br/&gt;&lt;br/&gt;

Is de waarde te hoog, dan kunt u &lt;em&gt;breuken toestaan&lt;/em&gt;&lt;br/&gt;
kiezen voor afzonderlijke schaalfactoren - wat bij het renderen&lt;br/&gt;
van de sprites artefacten kan geven

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>Kan voorinstelling niet toepassen</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Naam van variant&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;De naam van de variant. Bij meer dan één variant moeten de namen van gegevens- en textuurbestand {v} bevatten: Mosaicry schrijft per variant een set bestanden en vervangt {v} door de naam van de variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Schaal&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;De factor waarmee Mosaicry sprites schaalt die maar in één resolutie bestaan, om deze variant te maken.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Spritefilter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Zet al geschaalde sprites op verschillende sheets. Passen meerdere filters, dan wint de langste; een leeg filter past op alle sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. textuurgrootte&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Een maximale sheetgrootte voor deze variant; die vervangt het maximum van de lay-outinstellingen.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Breuken toestaan&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Met een afgedwongen identieke lay-out houdt Mosaicry alle spritecoördinaten in elke variant geheel; deze optie staat breuken toe.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>Onbekend formaat: %1
Beschikbare formaten: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>Onbekend formaat van gegevensexporter: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>Dit bestand is gemaakt met een nieuwere versie van Mosaicry (%1).&lt;br/&gt;Kan het MWS-bestand niet laden.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>Kan %1 niet opslaan</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>De gegevensexporter met id &quot;%1&quot; is niet gevonden op dit systeem.&lt;br/&gt;Gebruikt u een eigen exporter, controleer dan of het pad in de voorkeuren naar de map wijst waar die staat.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>Inner padding wordt niet meer ondersteund, gebruik in plaats daarvan sprite-opvulling en trimmarge!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Het textuurformaat ATF wordt niet meer ondersteund!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>Kan de standaardinstellingen niet laden</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;Gebruik &quot;Standaardwaarden opslaan&quot; om uw standaardinstellingen bij te werken!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>Onbekende exporter</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>Bestand %1 is leeg: het is geen projectbestand.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>Bestand %1 is geen projectbestand of is beschadigd: projectbestanden zijn XML-documenten (projectbestanden in het oude binaire formaat worden niet meer ondersteund).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Transparante pixels behouden</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>Transparante pixels worden ongewijzigd van de invoer naar de uitvoertextuur gekopieerd</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Transparante pixels wissen</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>Kleurwaarden van transparante pixels worden op 0 gezet (transparant zwart)</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Randartefacten verminderen</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>Transparante pixels krijgen de kleur van de dichtstbijzijnde dekkende pixel</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Alpha voorvermenigvuldigen</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>Alle kleurwaarden worden met de alphawaarden vermenigvuldigd</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Alphakanaal weggooien</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>Zet het alphakanaal op 255 (volledig dekkend); kleurkanalen blijven behouden.</translation>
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
        <translation>geen dithering</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A dither type (an adjective): colours are rounded, without dithering</extracomment>
        <translation>Linear</translation>
    </message>
    <message>
        <source>FloydSteinberg</source>
        <translation>FloydSteinberg</translation>
    </message>
    <message>
        <source>Floyd Steinberg, no alpha</source>
        <translation>Floyd-Steinberg, zonder alpha</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd-Steinberg, met alpha</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson, zonder alpha</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson, met alpha</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant laag</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>Alleen PNG-8: minimale dithering</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant middel</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>Alleen PNG-8: gemiddelde dithering</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant hoog</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>Alleen PNG-8: sterke dithering</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>Lineair</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>Lineaire kwantisering</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>Perceptueel</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>Perceptuele kwantisering</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Lage kwaliteit, snel</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Snel, perceptueel</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Snel, verouderd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Hoge kwaliteit, langzaam</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Langzaam, perceptueel</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Langzaam, verouderd</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Lage kwaliteit, snel</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Snel, perceptueel</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Snel, verouderd</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Hoge kwaliteit, langzaam</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Langzaam, perceptueel</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Langzaam, verouderd</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>Alle sprites op één textuur packen</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>Zo nodig automatisch meerdere sheets packen</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>Handmatig instellen welke sprites op welke sheet komen</translation>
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
        <translation>32 bit, 8 bit/kanaal, 8 bit transparantie</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 bit, 4 bit/kanaal, 4 bit transparantie</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 bit, 5 bit/kanaal, 1 bit transparantie</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 bit, 5 bit/kanaal, 5 bit transparantie</translation>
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
        <translation>24 bit, 8 bit/kanaal, geen transparantie</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 bit, 5 bit rood, 6 bit groen, 5 bit blauw, geen transparantie</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>PVRTC-compressie, 2 bit per pixel</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>PVRTC-compressie, 4 bit per pixel</translation>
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
        <translation>PVRTC2-compressie, 2 bit per pixel</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>PVRTC2-compressie, 4 bit per pixel</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>ETC1-compressie</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1, alleen alphakanaal</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>ETC2-compressie</translation>
    </message>
    <message>
        <source>ETC2 RGBA</source>
        <translation>ETC2 RGBA</translation>
    </message>
    <message>
        <source>ETC2 Alpha</source>
        <translation>ETC2 Alpha</translation>
    </message>
    <message>
        <source>DXT1/BC1</source>
        <translation>DXT1/BC1</translation>
    </message>
    <message>
        <source>Compressed with DXT1, 1 bit transparency</source>
        <translation>Gecomprimeerd met DXT1, 1 bit transparantie</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>Gecomprimeerd met DXT5, transparantie</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 4x4 (8.00 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 5x4 (6.40 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 5x5 (5.12 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 6x5 (4.27 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 6x6 (3.56 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 8x5 (3.20 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 8x6 (2.67 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 8x8 (2.00 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 10x5 (2.56 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 10x6 (2.13 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 10x8 (1.60 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 10x10 (1.28 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 12x10 (1.07 bit/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>Gecomprimeerd met ASTC 12x12 (0.89 bit/pixel)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>Gecomprimeerd met Basis Universal ETC1S</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>Gecomprimeerd met Basis Universal UASTC</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>8 bit transparantie</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>8 bit intensiteit, 8 bit transparantie</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>Zeer lage kwaliteit, zeer snel</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Lage kwaliteit, snel</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>Normale kwaliteit</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>Goede kwaliteit, langzaam</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>Zeer goede kwaliteit, zeer langzaam</translation>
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
        <translation>PNG-8 (geïndexeerd)</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG (8 bit geïndexeerd)</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR (ver. 3)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>PowerVR-textuurformaat, PVR-versie 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>PowerVR-textuurformaat, PVR-versie 3, gecomprimeerd met gzip</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>PowerVR-textuurformaat, PVR-versie 3, gecomprimeerd met zlib, cocos2d-header</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>JPG-afbeeldingsformaat, compressie met verlies, geen transparantie</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>24-bits BMP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Targa-afbeeldingsformaat</translation>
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
        <translation>PKM-afbeeldingsformaat, ETC1-compressie</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>WebP-formaat, verliesvrij / met verlies</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture (versie 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture (versie 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture (met gzip gecomprimeerd)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>ASTC-gecomprimeerd bestand</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Met Basis Universal gecomprimeerd bestand</translation>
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
        <translation>Textuurbestand</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>De gegevensexporter met id &quot;%1&quot; is niet gevonden op dit systeem. Kies links een andere of installeer de exporter. Gebruikt u een eigen exporter, controleer dan of het pad in de voorkeuren naar de map wijst waar die staat.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>Gegevensbestand uitschakelen</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; ondersteunt geen automatische multipack.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>Handmatige multipack gebruiken</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>Multipack uitschakelen</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>Het gekozen gegevensformaat demonstreert het op sjablonen gebaseerde exportersysteem van Mosaicry.&lt;br/&gt;&lt;br/&gt;Zie &lt;a href=&apos;%1&apos;&gt;Uw eigen exporter voor Mosaicry maken&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Schakel voorvermenigvuldigde alpha in cocos2d in met&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in uw broncode!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Schakel voorvermenigvuldigde alpha in cocos2d-x in met&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in uw broncode!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>Polygoonsprites vereisen cocos2d-x V3.9 of nieuwer.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>Animaties uitschakelen</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>CSS-animaties kunnen niet met multipack worden gebruikt.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>CSS-animaties kunnen niet met het trimmen van sprites worden gebruikt.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>Trimmen uitschakelen</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Als u het PVR-textuurformaat met Unity gebruikt, moet u de textuur ook verticaal spiegelen (--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>Textuur verticaal spiegelen</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Gegevens- en textuurbestand moeten in de map &lt;i&gt;Assets&lt;/i&gt; van uw Unity-project staan.&lt;br/&gt;Zie &lt;a href=&apos;%1&apos;&gt;Aan de slag met Unity&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>De naam %1 moet de volgende plaatshouder bevatten om met &lt;i&gt;schaalvarianten&lt;/i&gt; te werken.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - vervangen door de naam van de variant</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>{v} toevoegen</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>De naam %1 moet de volgende plaatshouder bevatten om met handmatige multipack te werken.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - vervangen door de naam van de sheet</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>-{n} toevoegen</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>De nieuwe %1-exporter maakt maar één gegevensbestand voor alle multipacktexturen. &quot;%2&quot; is niet meer nodig in de naam van het gegevensbestand.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>De naam van het textuurbestand moet eindigen op &quot;.%1&quot;.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>Wijzigen in .%1</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>De MonoGame-contentpipeline vereist verschillende basisnamen voor textuur- en gegevensbestand.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>&quot;-texture&quot; toevoegen</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>De naam %1 moet eindigen op &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>De kleinste schaal is 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>0.01 instellen</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>De grootste schaal is 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>10 instellen</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>De groottebeperking &quot;Macht van 2&quot; botst met basisfactor %1 van uw schaalvarianten. U kunt POT-texturen uitschakelen of breuken toestaan in uw schaalvarianten.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>POT-beperking uitschakelen</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>U gebruikt schaalvarianten met een identieke lay-out: textuurinstellingen (zoals vaste grootte en groottebeperkingen) gelden altijd voor de ongeschaalde sprite sheet (schaal 1.0).</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Vaste grootte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Vaste breedte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Vaste hoogte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>Beperking &apos;veelvoud van 4&apos; uitschakelen</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Vaste textuurgrootte botst met de groottebeperking &lt;i&gt;&apos;veelvoud van 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Vaste textuurbreedte botst met de groottebeperking &lt;i&gt;&apos;veelvoud van 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Vaste textuurhoogte botst met de groottebeperking &lt;i&gt;&apos;veelvoud van 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>Beperking op compressieblokgrootte uitschakelen</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>Vaste textuurgrootte botst met de compressieblokgrootte (%1×%2)</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>Vaste textuurbreedte botst met de compressieblokbreedte (%1)</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>Vaste textuurhoogte botst met de compressieblokhoogte (%1)</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>De maximale textuurgrootte voor mobiele apparaten hoort 2048 niet te overschrijden. Grotere texturen worden op sommige apparaten niet getoond of laten sprites trillen.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Maximale textuurgrootte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Maximale textuurbreedte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Maximale textuurhoogte botst met de groottebeperking &lt;i&gt;macht van twee&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>&quot; of &quot;.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Grootte instellen op %1</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Breedte instellen op %1</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Hoogte instellen op %1</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>Eenvoudige instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>Uitvoerbestanden</translation>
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
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Textuurbestand</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Inhoudsbescherming</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Afbeeldingsformaat</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Textuurformaat</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformaat</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Schaalvarianten</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>Packen</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritme</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>Max. grootte</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>Trimmodus</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrude</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>Geavanceerde instellingen &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>Gegevens opslaan als ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>Textuur opslaan als ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Gegevensformaat kiezen</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>Max. grootte moet een geheel getal &gt; 0 zijn</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>Geen gegevensbestand gevonden.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>Niet-ondersteund formaat.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>Kan het gegevensbestand niet verwerken.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>Niet-ondersteunde functie:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>Kan het gegevensbestand niet laden.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>Sprites opslaan mislukt!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>%n sprite opgeslagen.</numerusform>
            <numerusform>%n sprites opgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>%n sprite opgeslagen zonder achtergrond.</numerusform>
            <numerusform>%n sprites opgeslagen zonder achtergrond.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>%n sprite opgeslagen; %1 kan geen transparantie bewaren, achtergrond behouden.</numerusform>
            <numerusform>%n sprites opgeslagen; %1 kan geen transparantie bewaren, achtergrond behouden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>Het bestand definieert %n sprite.</numerusform>
            <numerusform>Het bestand definieert %n sprites.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>De rechthoeken van de sprites overlappen in de sheet (een met polygonen gepakte sheet?): de opgeslagen sprites bevatten stukjes van hun buren.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprite-sheetsplitser&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Spritebreedte:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Spritehoogte:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>Sprite-opvulling:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>Randopvulling:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Opvulling:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>Open eerst een sprite sheet.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>Rechthoekig</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>Effen achtergrond ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>Raadt de achtergrondkleur uit de hoeken van sheets zonder transparantie en verwijdert die uit het voorbeeld en de opgeslagen sprites (alleen formaten met transparantie). Op het tabblad Raster worden lege cellen alleen overgeslagen zolang dit aan staat. Zet het uit om de achtergrond te behouden, of voor sheets van dekkende tegels.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Uitvoermap:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Sjabloon voor spritenamen:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>Sprites opslaan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprites opgeslagen.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>Geselecteerde sprites opslaan</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>Deze sheet heeft al transparantie.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>Niets te verwijderen: de hoeken van deze sheet zijn het niet eens over één achtergrondkleur.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>Terug naar sheet</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>Selecteer sprites</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>Pivotpunten</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>Sleep de markering of gebruik de pijltoetsen (Shift: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>9-patch-randen</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>Sleep de groene lijnen.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>Pivotpunt</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>Pivotpunten inschakelen:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>Dit pivotpunt gebruiken voor later toegevoegde sprites</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Spritespecifiek schalen:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>9-patch-schaling inschakelen:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>Standaard voor nieuwe sprites:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: bestand of map bestaat niet</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>Formaat voor vervanging: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>Bestand genegeerd door --ignore-files: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>Hernoemd %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>Toevoegen: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>Kan smart folder niet openen: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>Afbeeldingen laden...</translation>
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
        <translation>Trimmodus</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Trimmen / bijsnijden&lt;/h2&gt;&lt;p&gt;Verwijdert transparante pixels rond de sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Geen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;laat de sprites zoals ze zijn&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;verwijdert de rand; sprites houden bij gebruik hun oorspronkelijke grootte&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bijsnijden, positie behouden&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites worden kleiner, hun positie wordt opgeslagen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bijsnijden, positie gelijk&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites worden kleiner, hun positie is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygooncontour&lt;/b&gt;&lt;/td&gt;&lt;td&gt;volgt de contour van elke sprite; gebruikt door de polygoonpacker&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Niet elk framework ondersteunt alle modi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>Trimmarge</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trimmarge&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Met een marge boven 0 blijft na het trimmen een smalle rand transparante pixels rond elke sprite staan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>Transparantiedrempel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Drempel voor trimmen/bijsnijden&lt;/h2&gt;&lt;p&gt;Pixels met een alphawaarde onder deze drempel tellen bij het trimmen als transparant.&lt;/p&gt;&lt;p&gt;Toegestane waarden: 1 tot 255, standaard is 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>Tracertolerantie</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracertolerantie&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Hoe nauw de getraceerde polygoon de contour van de sprite volgt.&lt;/p&gt;&lt;p&gt;Grote waarden sluiten wat transparant gebied in en geven minder hoekpunten; kleine waarden volgen de contour precies, met veel hoekpunten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrude</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Herhaalt de randpixels van elke sprite zonder de grootte te veranderen.&lt;/p&gt;&lt;p&gt;Dit helpt tegen kleurartefacten en flikkerende lijnen tussen tegels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>Randopvulling</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Randopvulling&lt;/h2&gt;&lt;p&gt;Transparante pixels tussen de sprites en de rand van de sheet.&lt;/p&gt;&lt;p&gt;Standaard is 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>Sprite-opvulling</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite-opvulling&lt;/h2&gt;&lt;p&gt;Transparante pixels tussen de sprites; ze worden niet aan de sprites toegevoegd.&lt;/p&gt;&lt;p&gt;Standaard is 2.&lt;/p&gt;&lt;p&gt;Een waarde van minstens 2 voorkomt dat OpenGL bij het renderen pixels van naburige sprites meeneemt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>Gemeenschappelijke deler</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Gemeenschappelijke deler&lt;/h2&gt;&lt;p&gt;Spritegroottes worden met transparante pixels aangevuld tot ze deelbaar zijn door deze waarde; 1 laat ze ongemoeid. Maximum is 2048.&lt;/p&gt;&lt;p&gt;Geeft gelijke spritegroottes of een identieke lay-out over schaalfactoren heen. Heeft ook invloed op trimmen en bijsnijden.&lt;/p&gt;</translation>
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
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>Midden links</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>Midden rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Schaalfactor van sprite</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Spritespecifieke schaalfactor</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>Absoluut:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>Pivotpunt in pixels</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>Genormaliseerd:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>Pivotpunt ten opzichte van de spritegrootte</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Vooraf ingesteld:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>Vooraf ingestelde posities van het pivotpunt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>Links / boven:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>Linker- + bovenrand voor 9-patch-schaling</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>Rechts / onder:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>Rechter- + onderrand voor 9-patch-schaling</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>9-patch-schaling inschakelen</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Midden links</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Midden rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Rechtsonder</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>Transparante pixels behouden</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>Transparante pixels verwijderen, oorspronkelijke grootte gebruiken.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>Bijsnijden, positie gelijk</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>Transparante pixels verwijderen, bijgesneden grootte gebruiken, positie gelijk.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>Bijsnijden, positie behouden</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>Transparante pixels verwijderen, bijgesneden grootte gebruiken, positie behouden.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>Polygooncontour</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>Spritecontour benaderen met een polygoonpad.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>gedraaid</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>positie</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-instellingen</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>Sprite sheet exporteren</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % overdraw, %2 driehoeken/sprite</translation>
    </message>
</context>
<context>
    <name>SpriteSidebar</name>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>Sheet toevoegen</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;Sleep uw sprites&lt;br&gt;of mappen hierheen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-instellingen</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Sheet hernoemen</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Sheet verwijderen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alles uitklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alles inklappen</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>Gebruikt u een game-engine
of webframework?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>Alle frameworks tonen (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>Nee, ik wil alleen sprite sheets maken</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>Lege variabele vóór filter: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>Leeg filter in: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>Onbekend filter: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>Tags te diep genest</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>Lege variabele-tag</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>Lege blok-tag</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>Onbekende tag: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>Niet-gesloten tag in sjabloon %1. Verwacht een van: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>Onverwacht einde van sjabloon</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>Sjablonen te diep ingevoegd: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>Sjabloonnaam %1 geweigerd: alleen bestanden in de exportermap kunnen worden gelezen</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>Sjabloon niet gevonden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>Kan sjabloon niet lezen: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>Sjabloon is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>Sjabloon voegt zichzelf in of breidt zichzelf uit</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>Bibliotheeknaam %1 geweigerd</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>Tag %1 moet eindigen op &apos;as name&apos;</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>Tag %1 neemt %2 teksten tussen aanhalingstekens%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> en een aantal</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>Tag %1: %2 is geen tekst tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>Scriptknoop van bibliotheek %1 heeft geen render-functie</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>Kan scriptbibliotheek %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>Scriptbibliotheek %1 is te groot</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>Script %1 roept zichzelf te diep aan</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>Script %1 liep langer dan %2 ms en is gestopt</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>Scriptbibliotheek %1: %2 (scriptregel %3)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>&apos;for&apos;-opdrachten moeten de vorm &apos;for x in y&apos; hebben: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>Tag &apos;for&apos; kreeg een ongeldig argument: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>Ontbrekende voorwaarde in tag if</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>Ongebruikte &apos;%1&apos; aan het einde van de if-expressie</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>Onverwacht einde van de expressie in tag if</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>&apos;%1&apos; wordt op deze plaats in tag if niet verwacht</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 neemt twee argumenten</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>%1 verwacht de vorm &apos;value as name&apos; of &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>Het argument van autoescape moet &apos;on&apos; of &apos;off&apos; zijn</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>Tag &apos;cycle&apos; vereist minstens één argument</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>Benoemde cyclus &apos;%1&apos; bestaat niet</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>Opdracht &apos;firstof&apos; vereist minstens één argument</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>Tag now neemt één formaatargument tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>Ongeldig argument voor templatetag; moet een van deze zijn: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio neemt drie argumenten</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>De syntaxis van regroup is &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>Fout: tag include neemt maar één argument</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>Tag block neemt één argument</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 sluit blok %2 niet</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>Fout: tag extends neemt maar één argument</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>Tag extends mag alleen als eerste in het sjabloon staan</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>Plug-inbibliotheek &apos;%1&apos; niet gevonden.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>De stap van &apos;range&apos; moet een positief getal zijn, niet %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>Tag &apos;range&apos; vereist minstens drie argumenten</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>Ongeldige argumenten voor tag &apos;range&apos;</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>Tag &apos;filter&apos; vereist minstens één filter</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; is niet toegestaan. Gebruik in plaats daarvan tag &apos;autoescape&apos;.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>Tag &apos;media_finder&apos; vereist minstens één argument</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>Sommige tekens konden niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>De rest kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>De tag l10n_money vereist ten minste één argument</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>De tag l10n_money_var vereist ten minste drie argumenten</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>De tag l10n_filesize_var vereist ten minste twee argumenten: de bestandsgrootte en de naam waaronder die wordt opgeslagen</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>De tag l10n_filesize vereist ten minste de bestandsgrootte</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>De tag with_locale neemt één argument, een landinstellingsnaam zoals &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>De tag &apos;block&apos; met de naam &apos;%1&apos; komt meer dan eens voor</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>Sjablonen te diep uitgebreid: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>De tag extends mag maar één keer in een sjabloon voorkomen</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>De tag &apos;load&apos; vereist ten minste één argument</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>Variabelen en attributen mogen niet met een onderstrepingsteken beginnen: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>Tag %1 neemt geen argumenten</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup heeft een attribuut nodig om op te groeperen, niet %1</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; Basisinstellingen</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>Exportergegevens bijgewerkt</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;De .mws gebruikt de verouderde exporter-id &lt;tt&gt;%1&lt;/tt&gt;, die nu wordt omgezet naar de nieuwe id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Sla het .mws-bestand gewoon op om deze melding te voorkomen&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Gegevensformaat kiezen</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1 opslaan als ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dit bestand is optioneel. Genegeerd als de bestandsnaam leeg is.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>Naam van schaalvariant</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>multipack-index, vanaf 0</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>multipack-index, vanaf 1</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>Plaatshouders:</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>Normal maps</translation>
    </message>
</context>
<context>
    <name>TextureSettingsSprites</name>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
</context>
<context>
    <name>TextureSettingsTextureFile</name>
    <message>
        <source>Texture</source>
        <translation>Textuur</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>Textuur opslaan als ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>verliesvrij</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>Sleep uw sprite sheet hierheen...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>of</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Sprite sheet openen</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>Textuur &amp;openen...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>Een sprite-sheettextuur openen</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Sprite-sheetsplitser</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Sprite sheet openen</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>Kan afbeelding niet lezen</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry kan geen afbeeldingsgegevens lezen uit &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>Sleep uw sprites&lt;br/&gt;of mappen hierheen</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>Alle sprites in een map worden toegevoegd.&lt;br/&gt;Wijzigingen in de map werken&lt;br/&gt;uw sprite sheet automatisch bij.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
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
        <translation>Gebruikt u Phaser of PixiJS? Kies de bijbehorende exporter voor de beste compatibiliteit!</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>PixiJS gebruiken</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Phaser 2 gebruiken</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Phaser &gt;=3 gebruiken</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>Gebruikt u CocosCreator? Kies de bijbehorende exporter voor de beste compatibiliteit!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>CocosCreator gebruiken</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Cocos2D-x behouden</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>Sommige sprites zijn te groot voor de sprite sheet. Vergroot de maximale textuurgrootte of schaal de sprites. U kunt ook trimmen inschakelen om transparantie rond sprites te verwijderen.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>Sommige sprites zijn te groot voor de sprite sheet. Vergroot de maximale textuurgrootte of schaal de sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>Sommige sprites zijn te groot voor de sprite sheet. Ze passen als u extrude op 0 zet, maar dan kunt u in uw game artefacten aan de spriteranden krijgen.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>Extrude=0 instellen</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>Niet alle sprites passen op de sprite sheet. Met multipack kunt u meerdere sprite sheets tegelijk maken.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>Multipack inschakelen</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>Gebruik textuurformaat PNG-8 om de sprite sheet %1% kleiner te maken</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>PNG-8 gebruiken</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>%n afbeelding kon niet worden geladen: %1</numerusform>
            <numerusform>%n afbeeldingen konden niet worden geladen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>Onleesbare afbeeldingen: %1</translation>
    </message>
</context>
</TS>
