<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Texturformat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Texturformat&lt;/h2&gt;&lt;p&gt;Das Dateiformat des Sprite-Sheet-Bildes. Wählen Sie eines, das Ihr Framework laden kann.&lt;/p&gt;&lt;p&gt;Manche Formate bieten unten weitere Optionen, etwa ein Pixelformat oder eine Qualitätsstufe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Texturdatei</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Texturdatei&lt;/h2&gt;&lt;p&gt;Der Dateiname des Sprite-Sheet-Bildes. Hier steht er als absoluter Pfad und wird relativ zur Projektdatei gespeichert.&lt;/p&gt;&lt;p&gt;Bei automatischem Multipack wird nur dann ein Index angehängt, wenn mehr als ein Sheet geschrieben wird: Ein einzelnes Sheet behält den Namen, mehrere heißen name-0, name-1, ... Fügen Sie {n} oder {n1} hinzu, um die Sheets immer zu nummerieren.&lt;/p&gt;&lt;p&gt;Bei manuellem Multipack muss der Name {n} enthalten; es wird durch den Namen des Sheets ersetzt.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Name der Skalierungsvariante&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;Multipack-Index, beginnend mit 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;Multipack-Index, beginnend mit 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>JPG-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;JPG-Qualität&lt;/h2&gt;&lt;p&gt;Qualität der verlustbehafteten JPG-Kompression: 0 ist die niedrigste, 100 die beste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>PNG-Optimierung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PNG-Optimierung&lt;/h2&gt;&lt;p&gt;Verlustfreie Optimierung der PNG-Datei.&lt;/p&gt;&lt;p&gt;0 schreibt je nach Texturformat eine 32-Bit- oder 8-Bit-Datei.&lt;br/&gt;1 schreibt ein indiziertes (8-Bit-)PNG, wenn sich das Bild verlustfrei umwandeln lässt.&lt;br/&gt;2 bis 7 optimieren weiter und können langsam sein.&lt;/p&gt;&lt;p&gt;Stufen über 1 verwenden die Zopfli-Kompression, die 5 bis 10 % kleinere Dateien ergibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>WebP-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;WebP-Qualität&lt;/h2&gt;&lt;p&gt;0 ergibt niedrige Qualität und eine kleine Datei, 100 hohe Qualität und eine größere Datei. Über 100 wird das Bild verlustfrei gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Bildformat&lt;/h2&gt;&lt;p&gt;Das Pixelformat der Texturdatei.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bit pro Pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 Bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;nein&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;nein&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA-Varianten&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;nein&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;nur RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 Bit / ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 bis 0.89&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variabel&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;nur Alpha&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;ja&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>PVR-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PVR-Qualität&lt;/h2&gt;&lt;p&gt;Qualität der Codecs PVRTCI und PVRTCII: 0 ist niedrige Qualität und hohe Geschwindigkeit, 7 hohe Qualität und niedrige Geschwindigkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>ASTC-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ASTC-Qualität&lt;/h2&gt;&lt;p&gt;0 ist niedrige Qualität und hohe Geschwindigkeit, 4 hohe Qualität und niedrige Geschwindigkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>BasisU-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Basis-Universal-Qualität&lt;/h2&gt;&lt;p&gt;0 ist niedrige Qualität und hohe Geschwindigkeit, 4 hohe Qualität und niedrige Geschwindigkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>ETC1-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ETC1-Qualität&lt;/h2&gt;&lt;p&gt;Hohe Werte können das Veröffentlichen verlangsamen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>ETC2-Qualität</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>DXT-Qualität</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;DXT-Qualität&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Rasterung&lt;/h2&gt;&lt;p&gt;Rasterung (Dithering) mildert die Streifen, die entstehen, wenn die Zahl der Farben verringert wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>Textur vertikal spiegeln</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Textur vertikal spiegeln&lt;/h2&gt;&lt;p&gt;Speichert die Textur auf dem Kopf stehend, für Frameworks, die hardwarekomprimierte Texturen von unten links aus adressieren.&lt;/p&gt;&lt;p&gt;Gilt nur für die Hardware-Texturformate: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS und PKM.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>Umgang mit Transparenz</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alpha-Behandlung&lt;/h2&gt;&lt;p&gt;Wie die Farbwerte transparenter Pixel verarbeitet werden: unverändert behalten, auf transparentes Schwarz geleert, mit der Farbe des nächsten deckenden Pixels gefüllt (das verringert Randartefakte) oder mit dem Alphawert vormultipliziert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Inhaltsschutz</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Inhaltsschutz&lt;/h2&gt;&lt;p&gt;Verschlüsselt Teile des Sprite-Sheet-Bildes. Das kostet keinen Speicher und kaum Ladezeit.&lt;/p&gt;&lt;p&gt;Ein cocos2d-Spiel braucht zwei ausgetauschte Dateien, um geschützte Sheets zu lesen.&lt;/p&gt;</translation>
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
        <translation>Einfacher Algorithmus für Tilemaps und Atlanten</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>Sortiert Werte von klein nach groß</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>Sortiert Werte von groß nach klein</translation>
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
        <translation>Testet alle Sortiervarianten und verwendet das Ergebnis mit dem geringsten Platzbedarf</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>Sortiert Sprites nach Name</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>Sortiert Sprites nach Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>Sortiert Sprites nach Höhe</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>Sortiert Sprites nach ihrer Fläche (Breite*Höhe)</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>Sortiert Sprites nach ihrem Umfang (Breite+Höhe)</translation>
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
        <translation>Leistungsstarker Packalgorithmus</translation>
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
        <translation>Testet alle verfügbaren Platzierungen und verwendet das Ergebnis mit dem geringsten Platzbedarf</translation>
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
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>Beschneidet Zweierpotenz-Packwerte auf die tatsächlich genutzte Größe</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>Packt den Inhalt neu, um mindestens 90 % Texturausnutzung zu erreichen</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>Liefert die beste Packung, kann etwas dauern...</translation>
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
        <translation>Raster / Streifen</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>Polygon</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT (Zweierpotenz)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>Zweierpotenz (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>Vielfaches von 4</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>Breite und Höhe der Textur sind Vielfache von 4</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>Kompressionsblockgröße</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>Die Texturgröße ist ein Vielfaches der Kompressionsblockgröße</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>Wortausgerichtet</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>Die Texturbreite ist ein Vielfaches von 2 (für 16-Bit-Formate)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>Beliebige Größe</translation>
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
        <translation>Schnelles Packen vieler ähnlicher Sprites</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>Keine Sprites ausgewählt</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>Animationsvorschau</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>kariert</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>weiß</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>pink</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>Normal Map ohne Textur: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>Normal Map passt zu mehreren Texturen: %1, gepaart mit %2</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>Ungültiger Name der Skalierungsvariante „%1“: Er darf kein Pfadtrennzeichen und kein „..“ enthalten.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>Unbekannter Exporter: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>Der Dateiname für die %1-Datei muss gesetzt sein</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>%1 wird geschrieben (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>Hinweis: Die Texturgröße %1 ist kein Vielfaches der Kompressionsblockgröße %2x%3. Für bessere Verträglichkeit --size-constraints CompressionBlocksize verwenden.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>Nicht genug Speicher beim Lesen der Optionen und Projektdateien.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>es ist ein Gerät oder eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>%1 kann nicht als Einstellungsdatei verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>Unbekannte Ausnahme bei der Sprite-Aktualisierung</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>Inhaltsschutz</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Inhaltsschutz für Axmol, Cocos2d-x und Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry kann Ihre Sprite-Sheets teilweise verschlüsseln, sodass sie
für jeden wertlos sind, der Ihre Bilder ohne den Schlüssel stiehlt.&lt;/p&gt;
&lt;p&gt;Vorteile:&lt;/p&gt;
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
&lt;li&gt;Einfach einzubauen (der Decoder ist bereits Teil des Framework-Codes)&lt;/li&gt;
&lt;li&gt;Sehr schnelle Entschlüsselung&lt;/li&gt;
&lt;li&gt;Sicher (XXTEA mit 128-Bit-Schlüsseln)&lt;/li&gt;
&lt;li&gt;Kein zusätzlicher Speicherbedarf&lt;/li&gt;
&lt;/ul&gt;
Weitere Informationen gibt es hier:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Mosaicry-Inhaltsschutz</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>Verschlüsselungsschlüssel (128 Bit) als 32 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>Neuen Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>Löschen / Deaktivieren</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>Als globalen Schlüssel speichern</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Globalen Schlüssel verwenden</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>kein Dateiname für die %1-Datei angegeben</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>Der Dateiname für Multipack muss einen Platzhalter enthalten: {n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>Der Sheet-Name „%1“ darf weder „/“, „\“ noch „..“ enthalten: Er benennt die Ausgabedatei %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>Der Dateiname für Skalierungsvarianten muss einen Platzhalter enthalten: {v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>JSON-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>XML-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>Plist-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>Diese Version des Cocos2d-Formats wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>der Klassenname</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 und %2 werden beide zum Bezeichner %3 in %4; benennen Sie einen davon um.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>Sprite „%1“</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>Animation „%1“</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>Die Animationen „%1“ und „%2“ werden beide zum Bezeichner %3 in %4; benennen Sie eine davon um.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>Die Sprites „%1“ und „%2“ sind beide Frame %3 der Animation %4 in %5; benennen Sie eines davon um.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>eine Funktion der Klasse</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>Header-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>Der Name der Header-Datei %1 kann nicht in einer #include-Zeile von %2 stehen: Er enthält ein doppeltes Anführungszeichen oder ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>Quelldatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>Die CSS-Klasse „%2“ des Sprites %1 gehört bereits einem anderen Sprite; sie wird als „%3“ geschrieben.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>CSS-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>Mit „Daten / Sprite-Namen kürzen“ lassen sich angehängte .png-Endungen aus den Sprite-Namen entfernen</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>Datendatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>Der Name „%1“ kann nicht in eine Atlas-Datei geschrieben werden: Atlas-Leser deuten einen leeren Namen oder einen mit „:“ oder Zeilenumbruch anders.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Lua-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>Der Sprite-Name „%1“ enthält ein Zeichen, das in %2 Felder oder Zeilen trennt; Leser der Datei finden dieses Sprite womöglich nicht.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Gideros-Ausgabedatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>AGK-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Slick2D-Definitionsdatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>Der Sheet-Name %1 enthält ein Zeichen, das XML nicht darstellen kann.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>Der Sprite-Name %1 enthält ein Zeichen, das XML nicht darstellen kann.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>Das Packen von Normal Maps wird für SpriteKit nicht unterstützt</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Swift-Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>Der Name %1 enthält ein halbes Zeichen (U+%2), das %3 nicht darstellen kann.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>Exporter-Vorlage %1 konnte nicht initialisiert werden: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>Nicht genug Speicher beim Rendern der Vorlage %1.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>Das Datenformat %1 kann von dieser Version nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>Textdatei für JSON/HTML als Hash</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>JSON-Daten als Hash</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>Textdatei für JSON/HTML als Array</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>JSON-Daten als Array</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Textdatei für Unity(R), JSON-Format mit Endung .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>JSON-Daten als Hash, mit Endung .txt für Unity(R)</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>JSON-Datei für die V-Play-Engine</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>JSON-Daten als Hash für V-Play</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>JSON-Datei für Spriter</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>Format für UnrealEngine / Paper2d</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>Sprite-Sheet-Format für UnrealEngine Paper2d</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>JSON-Array-Daten für Phaser 2</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>JSON-Daten für Phaser</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>JSON-Hash-Daten für Phaser 2</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>Datendatei für PixiJS</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>JSON-Daten für PixiJS</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>Datendatei für melonJS</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>JSON-Daten für melonJS</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>JSON-Datei für Spark AR Studio</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>JSON-Array für Babylon.js SpriteMap</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>JSON-Array-Daten für Babylon.js</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>JSON-Hash für Babylon.js SpritePackedManager</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>JSON-Hash-Daten für Babylon.js</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>Ressourcendatei</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>Godot-4-Ressource mit AtlasTexture-Unterressourcen</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>Phaser-3-Multi-Atlas-JSON</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>Sprite-Liste als reiner Text</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>Trim-Versätze schreiben</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Unity-Sprite-Sheet-Text</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Header-Datei</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>Atlas-Bundle</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Swift-Klassendatei</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>Format für AppGameKit</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>TXT-Datei für AppGameKit</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>Format für BHive</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>JSON-Datei für BHive</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>Format für CEGUI / OGRE</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>XML-Datei für CEGUI / OGRE</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Einfaches CSS-Sprite-Format für Webdesign</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>CSS-Stylesheet-Datei</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>Plist-Format Version 3 für cocos2d-x und Axmol</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>Plist-Format für CocosCreator</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>Plist-Format Version 3 für cocos2d</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>Plist-Datei für cocos2d/cocos2d-x</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Header-Datei</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>Header-Datei mit Definitionen für cocos2d-x</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>Quelldatei mit Definitionen für cocos2d-x</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>Um Pivotpunkte aus einer Plist-Datei zu laden, wird cocos2d-x V3.11 oder neuer benötigt.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Texturatlas für die Flame-Engine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>Texturatlas-Datei für Flame</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>Unzulässiger Wert %2 für &lt;%3&gt;. Mögliche Werte sind: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>Exporter %1 mit Version „%2“ kann nicht gelesen werden. Unterstützte Versionen sind: „1.0“</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Format für Gideros</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>TXT-Datei für Gideros Mobile</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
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
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>JSON-Atlasdaten für MonoGame.Extended</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>Texturatlas für libGDX</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>Texturatlas-Datei für libGDX</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Format für Moai</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Lua-Datei für Moai</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>Nur Sprite-Sheet (keine Datendatei)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>Exportiert nur das Sprite-Sheet ohne Datendatei</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Format für Slick2D</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>Definitionsdatei für Slick2D</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>XML-Datei für Sparrow/Starling SDK</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>XML-Datei für Sparrow/Starling SDK</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Texturatlas für Spine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>Texturatlas-Datei für Spine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>Atlas-Bundle</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>atlasc-Verzeichnis mit allen Daten- und Bilddateien</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>Header-Datei</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>Header-Datei mit Definitionen für die Sprites und Animationen</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>Plist-Format für SpriteKit, Objective-C-Header-Datei</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Swift-Klassendatei</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Swift-Klasse mit Methoden, die SKTexture-Objekte für Ihre Sprites und Animationen erzeugen</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>Plist-Format für SpriteKit, mit Swift-Klassendatei</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>Allgemeines XML-Format</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>einfache, allgemeine XML-Datei</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>Umrisse anzeigen</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>der Texturdatei</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>der Datendatei</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>der Header-Datei</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>der Quelldatei</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>des Atlas-Bundles</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>der Swift-Klassendatei</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>der Ressourcendatei</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>der Datei „%1“</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>Framework-Typ verfeinern</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>Framework-Verträglichkeit verbessern</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>Verwenden Sie eines davon? Dann wählen Sie einen besser passenden Exporter:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>beibehalten
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>Bild ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>Ein Bild öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>Größe: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>Bild konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Kommandozeilenwerkzeug installieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>Mit dem Kommandozeilen-Client können Sie Mosaicry im Terminal, in Skripten oder Makefiles verwenden.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>Fügen Sie Ihrem Systempfad folgenden Pfad hinzu:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Dazu können Sie Ihren Skripten, die Mosaicry aufrufen, folgende Zeile hinzufügen:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>Schlüssel für den Inhaltsschutz</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>Das geschützte Bild konnte nicht entschlüsselt werden.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>Bitte den gültigen 128-Bit-Entschlüsselungsschlüssel eingeben:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Globalen Schlüssel verwenden</translation>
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
        <translation>Max. Größe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Max. Größe&lt;/h2&gt;
&lt;p&gt;Legt die maximale Größe der Textur fest&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>Feste Größe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Feste Größe&lt;/h2&gt;
&lt;p&gt;Legt eine feste Größe für die Textur fest. Lassen Sie den Wert leer, damit der Packer die Größe bestimmt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>Größenbeschränkung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Größenbeschränkung&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breite und Höhe sind Zweierpotenzen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Vielfaches von 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breite und Höhe sind Vielfache von 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Kompressionsblockgröße&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Breite und Höhe sind Vielfache der Blockgröße des Pixelformats&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Wortausgerichtet&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Jede Zeile der Textur beginnt an einer 32-Bit-Grenze&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Beliebige Größe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Keine Beschränkung&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>Quadratisch erzwingen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Quadratische Textur erzwingen&lt;/h2&gt;
&lt;p&gt;Erzwingt eine quadratische Größe der Textur&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Skalierungsvarianten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Skalierungsvarianten&lt;/h2&gt;
&lt;p&gt;Schreibt beim Veröffentlichen mehrere Varianten des Sprite-Sheets, jede mit ihrem eigenen Skalierungsfaktor.&lt;/p&gt;&lt;p&gt;Die Schaltfläche mit dem Zahnrad öffnet den Einstellungsdialog.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Skalierung&lt;/h2&gt;
&lt;p&gt;Der grundlegende Skalierungsfaktor der Sprites, meist 1.&lt;/p&gt;&lt;p&gt;Verwenden Sie die Skalierungsvarianten, um Sheets mit mehreren Faktoren zu schreiben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>Skalierungsmodus</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Skalierungsmodus&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Weich&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Weiche Skalierung&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Schnell&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nächstgelegenes Pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel-Art-Skalierung um 2, 3 oder 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle-Pixel-Art-Skalierung um 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hochwertige Pixel-Art-Skalierung um 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Algorithmus&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Setzt die Sprites in Reihen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Raster / Streifen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Setzt die Sprites in ein Raster gleicher Zellen oder in einen einzigen Streifen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Der beste Rechteck-Packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packt die Sprites nach ihren Polygon-Umrissen&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>Heuristik</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Heuristik&lt;/h2&gt;
&lt;p&gt;Die Regel, nach der MaxRects jedes Sprite platziert. „Beste“ probiert alle aus und behält das Ergebnis mit dem geringsten Platzbedarf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sortieren nach&lt;/h2&gt;
&lt;p&gt;Die Reihenfolge der Sprites, bevor sie platziert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierreihenfolge</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sortierreihenfolge&lt;/h2&gt;
&lt;p&gt;Die Reihenfolge der Sprites, bevor sie platziert werden: aufsteigend oder absteigend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Packen&lt;/h2&gt;
&lt;p&gt;Wie lange die Suche nach dem kleinsten Sheet bei den Größenbeschränkungen NPOT und Frei läuft:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Schnell&lt;/b&gt;, &lt;b&gt;Gut&lt;/b&gt; oder &lt;b&gt;Beste&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Am Raster ausrichten&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Setzt die linken oberen Ecken nicht getrimmter Sprites auf Sheet-Koordinaten, die durch diesen Wert teilbar sind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>Alter Packer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alter Packer&lt;/h2&gt;
&lt;p&gt;Packt mit dem Polygon-Packer älterer Versionen, damit ein älteres Projekt sein Layout behält.&lt;/p&gt;&lt;p&gt;Ohne Haken wird der schnellere neue Packer verwendet, und das Layout ändert sich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Schreibt mehrere Sheets und Datendateien, wenn die Sprites nicht auf eines passen.&lt;/p&gt;&lt;p&gt;Die Sheet-Namen tragen nur dann einen Index, wenn mehr als ein Sheet geschrieben wird (name-0, name-1, ...); die Platzhalter {n} (ab 0) und {n1} (ab 1) nummerieren die Sheets immer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>Drehung erlauben</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Drehung erlauben&lt;/h2&gt;
&lt;p&gt;Dreht Sprites um 90 Grad, wo sie besser passen. Die Richtung, im oder gegen den Uhrzeigersinn, gibt das Datenformat vor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>Identische Sprites erkennen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Auto-Alias&lt;/h2&gt;
&lt;p&gt;Identische Sprites werden einmal im Sheet gespeichert, aber in der Datendatei jedes Mal aufgeführt.&lt;/p&gt;&lt;p&gt;Aliase sind mit dem Stapelsymbol gekennzeichnet.&lt;/p&gt;</translation>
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
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>Standardwerte speichern</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>Die aktuellen Einstellungen als Standardwerte speichern</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>Sprite-Sheet veröffentlichen</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>Aktuelles Sprite-Sheet veröffentlichen</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>Veröffentlichen erzwingen</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>Erzwingt das Veröffentlichen des aktuellen Sprite-Sheets</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>Sprites hinzufügen...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>Ein neues Sprite zum Sheet hinzufügen</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>Smart Folder hinzufügen...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>Einen Ordner mit Sprites hinzufügen</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>Sprites entfernen</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>Ausgewählte Sprites aus dem Sprite-Sheet entfernen</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>PVR-Betrachter...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>PVR-Betrachter</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>Sheet zerlegen...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>Textur-Zerleger</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-Einstellungen</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>Pivotpunkte, Sprite-Skalierung</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>Animationen ansehen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>Das Datenformat &apos;%1&apos; ist nicht verfügbar. Wählen Sie ein anderes Datenformat.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>Das Datenformat &apos;%1&apos; kann keine Datendateien schreiben.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>Aktuelle Einstellungen als Standardwerte speichern?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>Jedes neue Projekt beginnt mit diesen Werten.&lt;br&gt;&lt;br&gt;Die eingebauten Standardwerte lassen sich in den Einstellungen mit &lt;i&gt;Standardeinstellungen für Sprite-Sheets zurücksetzen&lt;/i&gt; wiederherstellen.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Alle Formate (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Eine oder mehrere Dateien zum Öffnen auswählen</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>Sprite-Ordner öffnen</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n nicht passendes Sprite</numerusform>
            <numerusform>%n nicht passende Sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>Leere Textur</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n Sheet</numerusform>
            <numerusform>%n Sheets</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 der Größe %1x%2 passt nicht in eine Textur %3x%4 mit Extrude %5 und Randabstand %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Nicht alle Sprites passten in die Textur:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;Texturgröße erhöhen&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;Anzahl der Sprites verringern&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;Multipack aktivieren&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;Randabstand verringern, derzeit %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;Sprite-Abstand verringern, derzeit %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;Extrude verringern, derzeit %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>Variante %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>%n Bild konnte nicht geladen werden</numerusform>
            <numerusform>%n Bilder konnten nicht geladen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>andere Varianten haben Probleme</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Kommandozeilenwerkzeug installieren</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>Kommandozeilenprogramm installieren</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Exporter-Fehler</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>Exporter konnten nicht geladen werden:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>Format wählen</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>Format umwandeln</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;Datendateiformat wählen&lt;/b&gt;&lt;small&gt;&lt;p&gt;Die Datendatei ist eine Textdatei mit den Koordinaten der Sprites im Sheet.&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>Normal Map</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>Mit gleichem Layout packen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Mit gleichem Layout packen&lt;/h2&gt;
&lt;p&gt;Sprite-Bilder und ihre Normal Maps werden mit demselben Layout auf getrennte Sprite-Sheets gepackt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Normal Maps automatisch erkennen&lt;/h2&gt;&lt;p&gt;Heuristiken ermitteln, welche Bilder Normal Maps sind.&lt;/p&gt;&lt;p&gt;Wenn sie danebenliegen, schalten Sie diese Option aus und kennzeichnen Sie die Normal Maps mit dem Pfadfilter oder der Endung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>Pfadfilter</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Pfadfilter&lt;/h2&gt;&lt;p&gt;Bei ausgeschalteter automatischer Erkennung ist jedes Bild eine Normal Map, dessen Dateipfad diesen Text enthält.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>Endung für Normal Maps</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Endung für Normal Maps&lt;/h2&gt;&lt;p&gt;Mit der Endung &lt;tt&gt;_n&lt;/tt&gt; ist &lt;tt&gt;sprite.png&lt;/tt&gt; ein Sprite und &lt;tt&gt;sprite_n.png&lt;/tt&gt; seine Normal Map.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>Sprite-Sheet-Datei</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite-Sheet-Datei&lt;/h2&gt;&lt;p&gt;Der Dateiname des Normal-Map-Sheets.&lt;/p&gt;&lt;p&gt;Es verwendet das Layout des Haupt-Sheets, daher wird keine zusätzliche Datendatei geschrieben.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 und %2 benennen dieselbe Datei: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 benennt für zwei Skalierungsvarianten dieselbe Datei: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 benennt für zwei Sprite-Sheets dieselbe Datei: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>Texturdatei</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>Normal-Map-Sheet-Datei</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>das Journal der Veröffentlichung</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Datenformat&lt;/h2&gt;
&lt;p&gt;Wählen Sie das Datenformat, das Ihr Spiel- oder Web-Framework unterstützt&lt;/p&gt;
&lt;p&gt;Falls Ihr Lieblings-Framework noch nicht unterstützt wird, können Sie einen eigenen Daten-Exporter anlegen.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>Sprite-Namen kürzen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite-Namen kürzen&lt;/h2&gt;
&lt;p&gt;Entfernt Bilddateiendungen aus den Sprite-Namen – z. B. .png, .tga, ....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>Ordnernamen voranstellen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Smart-Folder-Namen voranstellen&lt;/h2&gt;
&lt;p&gt;Stellt den Namen des Smart Folders dem Sprite-Namen voran.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>Animationen automatisch erkennen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Animationen automatisch erkennen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites, deren Name auf eine Zahl endet (z. B. walk_001, walk_002, ...), werden in der Datendatei zu einer Animation zusammengefasst.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>Cache-Busting</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Cache-Busting aktivieren&lt;/h2&gt;
&lt;p&gt;Hängt einen kurzen Hash (z. B. &lt;tt&gt;?v=abc123&lt;/tt&gt;) an den Texturdateinamen in der Datendatei an. Browser laden die Textur neu, sobald sich ihr Inhalt ändert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>Texturpfad</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Texturpfad&lt;/h2&gt;
&lt;p&gt;Mit diesem Wert lässt sich dem Dateinamen der Textur in der Datendatei ein Pfad voranstellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>Filterung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filterung&lt;/h2&gt;
&lt;p&gt;Legt die Filterwerte im LibGDX-Exporter fest.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>Optimieren des freien Platzes fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>Optimieren des freien Platzes mit unbekanntem Fehler fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>Packdauer: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>Bestes Ergebnis: %1x%2. Wird optimiert...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>Freier Platz wird optimiert</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>Unbekannter Exporter</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>Unbekannte Ausnahme abgefangen – bitte melden an </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX muss &gt;= 1 sein</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY muss &gt;= 1 sein</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>Identisches Layout erzwingen wird mit Polygon-Trimmen nicht unterstützt</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>Die Tracer-Toleranz darf nicht negativ sein, ist %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>Geänderte Dateien werden gesucht</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>Eingabedateien haben denselben Inhalt, nichts zu tun</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>Layout wird berechnet</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>Layout für %1 wird berechnet</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>Ausgabedateien sind neuer als die Eingabedateien, nichts zu tun</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>Unbekannter Exporter %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>Kein Sprite-Sheet geschrieben</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>Kein Dateiname gesetzt.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>Die Ausgaben einer unterbrochenen Veröffentlichung wurden wiederhergestellt</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>Dateinamen der Sprite-Sheets geändert: %1 wird nicht mehr geschrieben.
Prüfen Sie die neuen Ausgabedateinamen und passen Sie Code, Szenen oder Skripte an, die auf die alten verweisen.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>Einige Sprites sind zu groß für eine Textur %1x%2, Extrude %3, Randabstand %4:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>Mögliche Abhilfe:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - Texturgröße erhöhen, mindestens %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - Randabstand verringern, derzeit %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - Extrude verringern, derzeit %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>Kein Platz mehr, um folgende Sprites zu packen:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - Texturgröße erhöhen, derzeit %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - Anzahl der Sprites verringern</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - Multipack aktivieren</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - Sprite-Abstand verringern, derzeit %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>Das entstandene Sprite-Sheet für die Variante &apos;%3&apos; ist %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>Das entstandene Sprite-Sheet ist %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>Entstandene Sprite-Sheets für die Variante &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>Entstandene Sprite-Sheets:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>Das entstandene Sprite-Sheet für die Variante &apos;%1&apos; ist leer</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>Das entstandene Sprite-Sheet ist leer</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n nicht passendes Sprite</numerusform>
            <numerusform>%n nicht passende Sprites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n Sprite kann nicht auf das Sprite-Sheet gepackt werden</numerusform>
            <numerusform>%n Sprites können nicht auf das Sprite-Sheet gepackt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>Nicht genug Speicher beim Lesen der Sprite-Ordner.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>Nicht genug Speicher beim Laden der Sprites.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>Nicht genug Speicher beim Vorbereiten der Sprites.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>Nicht genug Speicher beim Schreiben der Sheets und Datendateien.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>Nicht genug Speicher beim Packen der Sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>Nicht genug Speicher beim Laden von %1.</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>Wird abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>Gesendet wird, ob die Datenerfassung eingeschaltet ist, ohne jede Kennung: Die Suche nach Aktualisierungen sendet die Programmversion, ob Beta-Versionen gewünscht sind, das Betriebssystem mit Version und die Sprache der Oberfläche; die Hilfeeinträge von unserer Website werden mit Programmversion, Datenformat (nur bei mitgelieferten Formaten), Sprache der Oberfläche und Feed-Version abgerufen.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>Ihre zufällige Benutzerkennung: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>Unterstützen Sie Ihr eigenes Datenformat mit einem eigenen Exporter.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>Bitte Mosaicry nach dem Ändern des Exporter-Verzeichnisses neu starten.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>Verzeichnis für eigene Exporter:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>Rasterfarben:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(Neustart von Mosaicry nötig)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>Veröffentlichungsdialog automatisch schließen</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>Ignorierte globale Warnungen:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Standardeinstellungen für Sprite-Sheets:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>Alle Programmeinstellungen:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Konfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mosaicry-Aktualisierungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Beta-Aktualisierungen einbeziehen (bei Beta-Versionen immer aktiv)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Datenerfassung aktivieren</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Aktualisierungen &amp;&amp; Datenschutz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Bitte starten Sie das Programm neu, um die neue Sprache zu übernehmen.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>Gespeicherte Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>Möchten Sie Ihre gespeicherten Standardwerte wirklich auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Möchten Sie Mosaicry zurücksetzen?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry wird geschlossen, und alle nicht gespeicherten Änderungen gehen verloren!</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>Nicht unterstützte Dateitypen.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>Nicht unterstützte Dateitypen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>%n Datei übersprungen!</numerusform>
            <numerusform>%n Dateien übersprungen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>Elemente können nicht entfernt werden</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>Folgende Elemente liegen in einem Smart Folder und können nicht entfernt werden.
Um sie zu entfernen, verschieben Sie sie im Dateisystem oder entfernen Sie den Smart Folder aus dem Sheet.

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>Veröffentlichen...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Wird veröffentlicht...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>Warnungen ausblenden</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>Dialog nach Erfolg automatisch schließen</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>Warten ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>Verarbeitung ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>Veröffentlichen fehlgeschlagen: Es wurde keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>Eine Normal Map mit diesem Namen gibt es bereits</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>Sprite-Name bereits vergeben</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Bild konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>Für ein identisches Layout lässt sich kein Basisfaktor ableiten. Passen Sie die Skalierungsfaktoren an oder erlauben Sie bei einigen Brüche</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>Setzt Sprites auf ein regelmäßiges Raster; das größte Sprite bestimmt die Zellengröße</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>Option --%1 (%2) entfällt: eine andere Option hat bereits diesen Namen.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>Option --%1 benötigt einen Wert</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>Ungültiger Wert für --%1: %2, %3 größer oder gleich %4 erforderlich</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>Ungültiger Wert für --%1: %2, %3 kleiner oder gleich %4 erforderlich</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>Ungültiger Wert für --%1: %2, %3 erforderlich</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>nicht negative ganze Zahl</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>Gleitkommazahl</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>Ungültiger Wert für --%1: &apos;%2&apos;, x,y-Koordinaten erforderlich</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>Ungültiger Farbwert für --%1.
3 Paare hexadezimaler Ziffern (0-9, a-f) verwenden, jedes Paar steht für einen Farbkanal
in der Reihenfolge Rot, Grün, Blau. Z. B. ff0000 = Rot, ffffff = Weiß, 000000 = Schwarz</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation ist für das Format &quot;%1&quot; nicht verfügbar: das Format unterstützt keine gedrehten Sprites.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Das Texturformat ATF wird nicht mehr unterstützt!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>Das interne ppm-Format lässt sich nicht ableiten. Bitte --texture-format (ppm_ascii|ppm_binary) verwenden</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>Unbekanntes Format: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd wird nicht mehr unterstützt, bitte stattdessen die Option --variant verwenden.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant ist veraltet, bitte stattdessen die Option --variant verwenden.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension ist veraltet. Bitte stattdessen {v} als Platzhalter in Dateinamen verwenden.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: Der Wert muss mindestens &lt;scale&gt;:&lt;extension&gt; enthalten, ist: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: Der erste Wert muss eine Gleitkommazahl sein (Skalierung), ist: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: Die Skalierung muss zwischen 0.01 und 10.0 liegen, ist: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: Breite angegeben, aber Höhe fehlt</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: Der Wert muss &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]] sein, ist: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: Die Umgebungsvariable %1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>Optimierungsstufen für --png-opt-level: [0..7] mit 0=aus, 7=extrem, 2=Vorgabe</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>Das Ausgabeformat pkm wird nur mit ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA unterstützt (aktuell %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 wird nicht mehr unterstützt, bitte stattdessen --pixel-format RGB565 verwenden.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 wird nicht mehr unterstützt, bitte stattdessen --pixel-format RGBA4444 verwenden.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>Diese Rasterung ist für dieses Pixelformat nicht zulässig. Eine davon verwenden: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr ist veraltet. Bitte stattdessen --flip-y verwenden.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y wirkt nicht beim Texturformat &apos;%1&apos;; nur Hardware-Texturformate (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) werden gespiegelt.</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>Der ContentProtection-Schlüssel muss 128 Bit lang sein - 32 Hex-Ziffern</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>Der ContentProtection-Schlüssel muss 128 Bit lang sein - 32 Hex-Ziffern [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection wird derzeit nur für .pvr.ccz unterstützt</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; ist veraltet. Bitte stattdessen &quot;--data &lt;filename&gt; --format cocos2d&quot; verwenden.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>Entweder eine Ausgabedatei angeben oder --texture-format verwenden</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>Die Dateiendung &apos;%1&apos; passt nicht zu &apos;%2&apos; (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>%1 kann nicht als Wert der Aufzählung %2 geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung TextureFormat. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung OutputFormat. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung DxtCompressionMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung JpegXrColorMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung PvrCompressionQuality. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung Etc1CompressionQuality. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung Etc2CompressionQuality. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung DitherType. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung AlphaHandling. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung MultiPackMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung TrimMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung PivotPoint. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung AlgorithmId. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung AlgorithmFreeSizeMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung SizeConstraints. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung Heuristic. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung SortBy. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung Order. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung Filtering. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 ist kein Element der Aufzählung ScaleMode. Mögliche Werte sind %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>Ungültige Zahl „%1“ in &lt;%2&gt; (Zeile %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Knoten vom Typ %1 kann nicht als %2 gelesen werden (Zeile %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>ungültiger Inhalt in &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>ungültiger Inhalt in &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; fehlt in &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; fehlt</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>Unbekannter Algorithmus</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>Unbekannter Algorithmus: %1
Verfügbare Algorithmen: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>Aliase werden gesammelt</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>Sprite-Daten werden abgeglichen</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>Sprites werden optimiert</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>Die feste Breite steht im Widerspruch zur Größenbeschränkung POT.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>Die feste Höhe steht im Widerspruch zur Größenbeschränkung POT.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>Die Größenbeschränkung POT steht im Widerspruch zum Basisfaktor (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>Die feste Texturbreite steht im Widerspruch zur Größenbeschränkung „Vielfaches von 4“.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>Die feste Texturhöhe steht im Widerspruch zur Größenbeschränkung „Vielfaches von 4“.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>Die feste Texturbreite steht im Widerspruch zur Kompressionsblockgröße (%1).</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>Die feste Texturhöhe steht im Widerspruch zur Kompressionsblockgröße (%1).</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>Die feste Breite steht im Widerspruch zu wortausgerichteten Texturen.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>Die feste Breite steht im Widerspruch zu „quadratisch erzwingen“</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>Die feste Höhe steht im Widerspruch zu „quadratisch erzwingen“</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>Die feste Breite muss ein Vielfaches des Basisfaktors (%1) sein</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>Die feste Höhe muss ein Vielfaches des Basisfaktors (%1) sein</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>Feste Texturbreite: Der Exporter verlangt eine Breite, die ein Vielfaches von %1 ist</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>Feste Texturhöhe: Der Exporter verlangt eine Höhe, die ein Vielfaches von %1 ist</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>Beim Packen ging der Speicher aus. Verringern Sie die maximale Texturgröße oder den Sprite-Abstand.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>Der Sprite-Abstand %1 ist zu groß für den Polygon-Packer, höchstens %2.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>Der Randabstand %1 ist zu groß für den Polygon-Packer, höchstens %2.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>&apos;%1&apos; kann nicht gepackt werden (keine Formen), bitte wenden Sie sich an %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>Packen: Versuch %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>Exporter %1: Dateityp %2 ist bereits gesetzt</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>Keine Angaben zum Datentyp %1 gefunden</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Bitte fügen Sie Ihrem Unity-Projekt den &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; hinzu.&lt;br&gt;Weitere Informationen unter &lt;a href=&apos;%2&apos;&gt;Erste Schritte mit Unity&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: Breite muss eine ganze Zahl sein, ist: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: Breite muss mindestens 1 sein, ist: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: Höhe muss eine ganze Zahl sein, ist: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: Höhe muss mindestens 1 sein, ist: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>Schnell (Nearest Neighbor)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x (feste Vergrößerung 2x)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x (feste Vergrößerung 3x)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x (feste Vergrößerung 4x)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x (feste Vergrößerung 2x)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x (feste Vergrößerung 2x)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>Bruchwerte erlauben</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>Name der Variante</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>Sprite-Filter</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>Max. Texturgröße</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>Identisches Layout</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>Die kleinste Skalierung ist 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>0.01 setzen</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>Die größte Skalierung ist 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>10 setzen</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>Eine Variante mit diesem Namen gibt es bereits</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>Skalierungsvarianten</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;Skalierungsvarianten&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>Identisches Layout erzwingen</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>Gemeinsamer Faktor:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>allgemein @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>allgemein @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>allgemein -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>allgemein -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>Ordner: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>Ordner: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>Keine Skalierungsvarianten</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>Identisches Layout erzwingen lässt sich nicht mit
Sprite-Filtern oder Polygon-Trimmen kombinieren.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>Gemeinsamer Faktor: FEHLER</translation>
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

Für die Skalierung ließ sich im Bereich von 1..64 Pixeln&lt;br/&gt;
kein gemeinsamer Faktor ableiten.&lt;br/&gt;&lt;br/&gt;

Bitte wählen Sie Skalierungsfaktoren, die ganzzahlige&lt;br/&gt;
Werte ergeben, zum Beispiel
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Auch einige andere Faktoren können funktionieren:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

Notfalls können Sie für einige Faktoren Bruchwerte&lt;br/&gt;
erlauben, indem Sie &lt;em&gt;Bruchwerte erlauben&lt;/em&gt; wählen,&lt;br/&gt;
das kann aber zu Artefakten an den Sprites führen.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>Gemeinsamer Faktor: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (als Bruch erlaubt)&lt;/td&gt;&lt;/tr&gt;</translation>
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

Der gemeinsame Faktor für das Sprite-Sheet ist %1.&lt;br/&gt;&lt;br/&gt;

Das bedeutet: Alle Werte, die ein Vielfaches dieses Wertes sind,&lt;br/&gt;
ergeben mit den Skalierungsfaktoren multipliziert&lt;br/&gt;
ganze Zahlen. Z. B.&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Alle Abstände werden von diesem Wert abgeleitet, und Sprites &lt;br/&gt;
werden auf ein Vielfaches des Faktors aufgefüllt.&lt;br/&gt;&lt;br/&gt;

Ist der Wert zu hoch, können Sie &lt;em&gt;Bruchwerte erlauben&lt;/em&gt;&lt;br/&gt;
für einzelne Skalierungsfaktoren wählen – das kann beim&lt;br/&gt;
Rendern der Sprites zu Artefakten führen

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>Vorgabe konnte nicht angewendet werden</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Name der Variante&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Der Name der Variante. Bei mehr als einer Variante müssen die Namen von Daten- und Texturdatei {v} enthalten: Mosaicry schreibt je Variante einen Satz Dateien und ersetzt {v} durch den Variantennamen.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Skalierung&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Der Faktor, mit dem Mosaicry Sprites skaliert, die es nur in einer Auflösung gibt, um diese Variante zu erzeugen.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite-Filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Verteilt bereits skalierte Sprites auf verschiedene Sheets. Passen mehrere Filter, gewinnt der längste; ein leerer Filter passt auf alle Sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. Texturgröße&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Eine maximale Sheet-Größe für diese Variante; sie ersetzt das Maximum der Layout-Einstellungen.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Bruchwerte erlauben&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Bei erzwungenem identischem Layout hält Mosaicry alle Sprite-Koordinaten in jeder Variante ganzzahlig; diese Option erlaubt Bruchwerte.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>Unbekanntes Format: %1
Verfügbare Formate: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>Unbekanntes Datenexport-Format: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>Diese Datei wurde mit einer neueren Version von Mosaicry (%1) erstellt.&lt;br/&gt;Die MWS-Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>Datei %1 kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>Der Daten-Exporter mit der Kennung „%1“ wurde auf diesem System nicht gefunden.&lt;br/&gt;Wenn Sie einen eigenen Exporter verwenden, prüfen Sie, ob der Pfad in den Einstellungen auf sein Verzeichnis zeigt.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>Inner Padding wird nicht mehr unterstützt, bitte stattdessen Sprite-Abstand und Trim-Rand verwenden!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>Das Texturformat ATF wird nicht mehr unterstützt!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>Standardeinstellungen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;Aktualisieren Sie Ihre Standardeinstellungen mit „Standardwerte speichern“!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>Unbekannter Exporter</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>Die Datei %1 ist leer: Sie ist keine Projektdatei.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>Die Datei %1 ist keine Projektdatei oder beschädigt: Projektdateien sind XML-Dokumente (Projektdateien im alten Binärformat werden nicht mehr unterstützt).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Transparente Pixel behalten</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>Transparente Pixel werden unverändert von der Eingabe in die Ausgabetextur übernommen</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Transparente Pixel leeren</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>Die Farbwerte transparenter Pixel werden auf 0 gesetzt (transparentes Schwarz)</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Randartefakte verringern</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>Transparente Pixel erhalten die Farbe des nächsten deckenden Pixels</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Alpha vormultiplizieren</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>Alle Farbwerte werden mit den Alphawerten multipliziert</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Alphakanal verwerfen</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>Setzt den Alphakanal auf 255 (vollständig deckend); die Farbkanäle bleiben erhalten.</translation>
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
        <translation>keine Rasterung</translation>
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
        <translation>Floyd-Steinberg, ohne Alpha</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd-Steinberg, mit Alpha</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson, ohne Alpha</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson, mit Alpha</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant niedrig</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>Nur PNG-8: minimale Rasterung</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant mittel</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>Nur PNG-8: mittlere Rasterung</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant hoch</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>Nur PNG-8: starke Rasterung</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>Lineare Quantisierung</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>Wahrnehmungsbasiert</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>Wahrnehmungsbasierte Quantisierung</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Niedrige Qualität, schnell</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Schnell, wahrnehmungsbasiert</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Schnell, veraltet</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Hohe Qualität, langsam</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Langsam, wahrnehmungsbasiert</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Langsam, veraltet</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Niedrige Qualität, schnell</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Schnell, wahrnehmungsbasiert</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Schnell, veraltet</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Hohe Qualität, langsam</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Langsam, wahrnehmungsbasiert</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Langsam, veraltet</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>Alle Sprites auf eine einzige Textur packen</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>Bei Bedarf automatisch mehrere Sheets packen</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>Manuell festlegen, welche Sprites auf welches Sheet kommen</translation>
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
        <translation>32 Bit, 8 Bit/Kanal, 8 Bit Transparenz</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 Bit, 4 Bit/Kanal, 4 Bit Transparenz</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 Bit, 5 Bit/Kanal, 1 Bit Transparenz</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 Bit, 5 Bit/Kanal, 5 Bit Transparenz</translation>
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
        <translation>24 Bit, 8 Bit/Kanal, keine Transparenz</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 Bit, 5 Bit Rot, 6 Bit Grün, 5 Bit Blau, keine Transparenz</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>PVRTC-Kompression, 2 Bit pro Pixel</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>PVRTC-Kompression, 4 Bit pro Pixel</translation>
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
        <translation>PVRTC2-Kompression, 2 Bit pro Pixel</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>PVRTC2-Kompression, 4 Bit pro Pixel</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>ETC1-Kompression</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1, nur Alphakanal</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>ETC2-Kompression</translation>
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
        <translation>Mit DXT1 komprimiert, 1 Bit Transparenz</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>Mit DXT5 komprimiert, Transparenz</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>Mit ASTC 4x4 komprimiert (8.00 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>Mit ASTC 5x4 komprimiert (6.40 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>Mit ASTC 5x5 komprimiert (5.12 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>Mit ASTC 6x5 komprimiert (4.27 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>Mit ASTC 6x6 komprimiert (3.56 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>Mit ASTC 8x5 komprimiert (3.20 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>Mit ASTC 8x6 komprimiert (2.67 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>Mit ASTC 8x8 komprimiert (2.00 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>Mit ASTC 10x5 komprimiert (2.56 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>Mit ASTC 10x6 komprimiert (2.13 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>Mit ASTC 10x8 komprimiert (1.60 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>Mit ASTC 10x10 komprimiert (1.28 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>Mit ASTC 12x10 komprimiert (1.07 Bit/Pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>Mit ASTC 12x12 komprimiert (0.89 Bit/Pixel)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>Mit Basis Universal ETC1S komprimiert</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>Mit Basis Universal UASTC komprimiert</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>8 Bit Transparenz</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>8 Bit Helligkeit, 8 Bit Transparenz</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>Sehr niedrige Qualität, sehr schnell</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Niedrige Qualität, schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>Normale Qualität</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>Gute Qualität, langsam</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>Sehr gute Qualität, sehr langsam</translation>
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
        <translation>PNG (32 Bit)</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8 (indiziert)</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG (8 Bit indiziert)</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR (Ver. 3)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>PowerVR-Texturformat, PVR-Version 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>PowerVR-Texturformat, PVR-Version 3, mit gzip komprimiert</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>PowerVR-Texturformat, PVR-Version 3, mit zlib komprimiert, cocos2d-Header</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>JPG-Bildformat, verlustbehaftete Kompression, keine Transparenz</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>24-Bit-BMP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Targa-Bildformat</translation>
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
        <translation>PKM-Bildformat, ETC1-Kompression</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>WebP, verlustfrei / verlustbehaftet</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture (Version 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture (Version 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture (mit gzip komprimiert)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>ASTC-komprimierte Datei</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Mit Basis Universal komprimierte Datei</translation>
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
        <translation>Texturdatei</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>Der Daten-Exporter mit der Kennung „%1“ wurde auf diesem System nicht gefunden. Bitte wählen Sie links einen anderen aus oder installieren Sie den Exporter. Wenn Sie einen eigenen Exporter verwenden, prüfen Sie, ob der Pfad in den Einstellungen auf sein Verzeichnis zeigt.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>Datendatei deaktivieren</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; unterstützt kein automatisches Multipack.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>Manuelles Multipack verwenden</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>Multipack deaktivieren</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>Das gewählte Datenformat zeigt das vorlagenbasierte Exporter-System von Mosaicry.&lt;br/&gt;&lt;br/&gt;Weitere Informationen unter &lt;a href=&apos;%1&apos;&gt;Eigenen Exporter für Mosaicry anlegen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Bitte aktivieren Sie vormultipliziertes Alpha in cocos2d mit&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in Ihrem Quellcode!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Bitte aktivieren Sie vormultipliziertes Alpha in cocos2d-x mit&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in Ihrem Quellcode!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>Polygon-Sprites benötigen cocos2d-x V3.9 oder neuer.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>Animationen deaktivieren</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>CSS-Animationen können nicht mit Multipack verwendet werden.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>CSS-Animationen können nicht mit Sprite-Trimmen verwendet werden.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>Trimmen deaktivieren</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Wenn Sie das PVR-Texturformat mit Unity verwenden, müssen Sie die Textur auch vertikal spiegeln (--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>Textur vertikal spiegeln</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Daten- und Texturdatei müssen im Ordner &lt;i&gt;Assets&lt;/i&gt; Ihres Unity-Projekts liegen.&lt;br/&gt;Weitere Informationen unter &lt;a href=&apos;%1&apos;&gt;Erste Schritte mit Unity&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>Der Name %1 muss folgenden Platzhalter enthalten, damit &lt;i&gt;Skalierungsvarianten&lt;/i&gt; funktionieren.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; – wird durch den Variantennamen ersetzt</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>{v} anhängen</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>Der Name %1 muss folgenden Platzhalter enthalten, damit manuelles Multipack funktioniert.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; – wird durch den Sheet-Namen ersetzt</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>-{n} anhängen</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>Der neue %1-Exporter erzeugt nur eine Datendatei für alle Multipack-Texturen. „%2“ wird im Datendateinamen nicht mehr benötigt.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>Der Texturdateiname sollte auf „.%1“ enden.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>In .%1 ändern</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>Die MonoGame-Content-Pipeline verlangt unterschiedliche Basisnamen für Textur- und Datendatei.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>„-texture“ anhängen</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>Der Name %1 sollte auf „%2“ enden.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>Die kleinste Skalierung ist 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>0.01 setzen</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>Die größte Skalierung ist 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>10 setzen</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>Die Größenbeschränkung „Zweierpotenz“ steht im Widerspruch zum Basisfaktor %1 Ihrer Skalierungsvarianten. Sie können entweder POT-Texturen abschalten oder in Ihren Skalierungsvarianten Bruchwerte erlauben.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>POT-Beschränkung abschalten</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>Sie verwenden Skalierungsvarianten mit identischem Layout: Textureinstellungen (wie feste Größe oder Größenbeschränkungen) gelten immer für das unskalierte Sprite-Sheet (Skalierung 1.0).</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die feste Größe widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die feste Breite widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die feste Höhe widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>Beschränkung „Vielfaches von 4“ abschalten</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Die feste Texturgröße widerspricht der Größenbeschränkung &lt;i&gt;„Vielfaches von 4“&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Die feste Texturbreite widerspricht der Größenbeschränkung &lt;i&gt;„Vielfaches von 4“&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>Die feste Texturhöhe widerspricht der Größenbeschränkung &lt;i&gt;„Vielfaches von 4“&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>Beschränkung auf die Kompressionsblockgröße abschalten</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>Die feste Texturgröße widerspricht der Kompressionsblockgröße (%1×%2)</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>Die feste Texturbreite widerspricht der Kompressionsblockbreite (%1)</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>Die feste Texturhöhe widerspricht der Kompressionsblockhöhe (%1)</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>Die maximale Texturgröße für Mobilgeräte sollte 2048 nicht überschreiten. Größere Texturen werden auf manchen Geräten nicht angezeigt oder lassen Sprites zittern.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die maximale Texturgröße widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die maximale Texturbreite widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>Die maximale Texturhöhe widerspricht der Größenbeschränkung &lt;i&gt;Zweierpotenz&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>“ oder „.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Größe auf %1 setzen</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Breite auf %1 setzen</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Höhe auf %1 setzen</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>Einfache Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>Ausgabedateien</translation>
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
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Texturdatei</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Inhaltsschutz</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Texturformat</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Pixelformat</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Skalierungsvarianten</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>Packen</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>Max. Größe</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>Trim-Modus</translation>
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
        <translation>Erweiterte Einstellungen &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>Daten speichern unter ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>Textur speichern unter ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Datenformat wählen</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>Die maximale Größe muss eine ganze Zahl &gt; 0 sein</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>Keine Datendatei gefunden.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>Nicht unterstütztes Format.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>Die Datendatei konnte nicht gelesen werden.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>Nicht unterstützte Funktion:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>Die Datendatei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>Speichern der Sprites fehlgeschlagen!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>%n Sprite gespeichert.</numerusform>
            <numerusform>%n Sprites gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>%n Sprite ohne Hintergrund gespeichert.</numerusform>
            <numerusform>%n Sprites ohne Hintergrund gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>%n Sprite gespeichert; %1 kann keine Transparenz speichern, der Hintergrund bleibt.</numerusform>
            <numerusform>%n Sprites gespeichert; %1 kann keine Transparenz speichern, der Hintergrund bleibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>Die Datei definiert %n Sprite.</numerusform>
            <numerusform>Die Datei definiert %n Sprites.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>Die Rechtecke der Sprites überlappen sich im Sheet (ein mit Polygonen gepacktes Sheet?): Die gespeicherten Sprites enthalten Teile ihrer Nachbarn.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprite-Sheet-Zerleger&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Sprite-Breite:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Sprite-Höhe:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>Sprite-Abstand:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>Randabstand:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>Zuerst ein Sprite-Sheet öffnen.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>Einfarbigen Hintergrund &amp;entfernen</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>Errät die Hintergrundfarbe aus den Ecken von Sheets ohne Transparenz und entfernt sie aus der Vorschau und den gespeicherten Sprites (nur Formate mit Transparenz). Auf der Registerkarte „Raster“ werden leere Zellen nur übersprungen, solange dies eingeschaltet ist. Ausschalten, um den Hintergrund zu behalten, oder für Sheets aus deckenden Kacheln.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Ausgabeverzeichnis:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Vorlage für Sprite-Namen:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>Sprites speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprites gespeichert.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>Ausgewählte Sprites speichern</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>Dieses Sheet hat bereits Transparenz.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>Nichts zu entfernen: Die Ecken dieses Sheets haben keine gemeinsame Hintergrundfarbe.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>Zurück zum Sheet</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>Sprites auswählen</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>Pivotpunkte</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>Ziehen Sie die Markierung oder verwenden Sie die Pfeiltasten (Umschalt: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>9-Patch-Ränder</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>Ziehen Sie die grünen Linien.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>Pivotpunkt</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>Pivotpunkte aktivieren:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>Diesen Pivotpunkt für später hinzugefügte Sprites verwenden</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Sprite-eigene Skalierung:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>9-Patch-Skalierung aktivieren:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>Standard für neue Sprites:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: Datei oder Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>Format für die Ersetzung: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>Datei wird wegen --ignore-files ignoriert: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>Umbenannt %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>Hinzufügen: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>Smart Folder konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>Bilder werden geladen...</translation>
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
        <translation>Trim-Modus</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Trimmen / Zuschneiden&lt;/h2&gt;&lt;p&gt;Entfernt transparente Pixel um die Sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Keiner&lt;/b&gt;&lt;/td&gt;&lt;td&gt;lässt die Sprites, wie sie sind&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;entfernt den Rand; die Sprites behalten bei der Verwendung ihre Originalgröße&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuschneiden, Position behalten&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sprites werden kleiner, ihre Position wird gespeichert&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Zuschneiden, Position bündig&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sprites werden kleiner, ihre Position ist 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon-Umriss&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zeichnet den Umriss jedes Sprites nach; wird vom Polygon-Packer verwendet&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Nicht jedes Framework unterstützt alle Modi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>Trim-Rand</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim-Rand&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mit einem Rand über 0 bleibt nach dem Trimmen ein schmaler Rand transparenter Pixel um jedes Sprite stehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>Transparenzschwelle</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Schwelle für Trimmen/Zuschneiden&lt;/h2&gt;&lt;p&gt;Pixel mit einem Alphawert unter dieser Schwelle gelten beim Trimmen als transparent.&lt;/p&gt;&lt;p&gt;Erlaubte Werte: 1 bis 255, Standard ist 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>Tracer-Toleranz</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer-Toleranz&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wie eng das nachgezeichnete Polygon dem Umriss des Sprites folgt.&lt;/p&gt;&lt;p&gt;Große Werte schließen etwas transparente Fläche ein und ergeben weniger Eckpunkte; kleine Werte folgen dem Umriss genau, mit vielen Eckpunkten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrude</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Wiederholt die Randpixel jedes Sprites, ohne seine Größe zu ändern.&lt;/p&gt;&lt;p&gt;Das hilft gegen Farbartefakte und flackernde Linien zwischen Kacheln.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>Randabstand</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Randabstand&lt;/h2&gt;&lt;p&gt;Transparente Pixel zwischen den Sprites und dem Rand des Sheets.&lt;/p&gt;&lt;p&gt;Standard ist 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>Sprite-Abstand</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite-Abstand&lt;/h2&gt;&lt;p&gt;Transparente Pixel zwischen den Sprites; sie werden den Sprites nicht hinzugefügt.&lt;/p&gt;&lt;p&gt;Standard ist 2.&lt;/p&gt;&lt;p&gt;Ein Wert von mindestens 2 verhindert, dass OpenGL beim Rendern Pixel benachbarter Sprites einbezieht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>Gemeinsamer Teiler</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Gemeinsamer Teiler&lt;/h2&gt;&lt;p&gt;Sprite-Größen werden mit transparenten Pixeln erweitert, bis sie durch diesen Wert teilbar sind; 1 lässt sie unverändert. Höchstwert ist 2048.&lt;/p&gt;&lt;p&gt;Ergibt gleiche Sprite-Größen oder ein identisches Layout über Skalierungsfaktoren hinweg. Wirkt sich auch auf Trimmen und Zuschneiden aus.&lt;/p&gt;</translation>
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
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Sprite-Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Sprite-eigener Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>Absolut:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>Pivotpunkt in Pixeln</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>Normalisiert:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>Pivotpunkt relativ zur Sprite-Größe</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Vordefiniert:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>Vordefinierte Positionen des Pivotpunkts</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Position</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>Links / Oben:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>Linker + oberer Rand für die 9-Patch-Skalierung</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>Rechts / Unten:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>Rechter + unterer Rand für die 9-Patch-Skalierung</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>9-Patch-Skalierung aktivieren</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>Transparente Pixel behalten</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>Transparente Pixel entfernen, Originalgröße verwenden.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>Zuschneiden, Position bündig</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>Transparente Pixel entfernen, zugeschnittene Größe verwenden, Position bündig.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>Zuschneiden, Position behalten</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>Transparente Pixel entfernen, zugeschnittene Größe verwenden, Position behalten.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>Polygon-Umriss</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>Sprite-Kontur mit einem Polygonpfad annähern.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>gedreht</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>Sprite-Sheet exportieren</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % Overdraw, %2 Dreiecke/Sprite</translation>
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
        <translation>Sheet hinzufügen</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;Sprites oder Ordner&lt;br&gt;hier ablegen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite-Einstellungen</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Sheet umbenennen</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Sheet entfernen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>Verwenden Sie eine Spiel-Engine
oder ein Web-Framework?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>Alle Frameworks zeigen (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>Nein, ich möchte nur Sprite-Sheets erstellen</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>Leere Variable vor dem Filter: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>Leerer Filter in: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>Unbekannter Filter: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>Tags zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>Leeres Variablen-Tag</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>Leeres Block-Tag</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>Unbekanntes Tag: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>Nicht geschlossenes Tag in Vorlage %1. Erwartet wird eines von: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>Unerwartetes Ende der Vorlage</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>Vorlagen zu tief eingebunden: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>Vorlagenname %1 abgelehnt: Nur Dateien im Exporter-Ordner können gelesen werden</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>Vorlage nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>Vorlage kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>Die Vorlage ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>Die Vorlage bindet sich selbst ein oder erweitert sich selbst</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>Bibliotheksname %1 abgelehnt</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>Das Tag %1 braucht „as name“ am Ende</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>Das Tag %1 nimmt %2 Texte in Anführungszeichen%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> und eine Anzahl</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>Tag %1: %2 ist kein Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>Der Skriptknoten der Bibliothek %1 hat keine Render-Funktion</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>Skriptbibliothek %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>Skriptbibliothek %1 ist zu groß</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>Skript %1 ruft sich selbst zu tief auf</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>Skript %1 lief länger als %2 ms und wurde angehalten</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>Skriptbibliothek %1: %2 (Skriptzeile %3)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>&apos;for&apos;-Anweisungen müssen die Form &apos;for x in y&apos; haben: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>Das Tag &apos;for&apos; hat ein ungültiges Argument erhalten: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>Fehlende Bedingung im Tag if</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>Überzähliges &apos;%1&apos; am Ende des if-Ausdrucks</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>Unerwartetes Ende des Ausdrucks im Tag if</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>&apos;%1&apos; ist an dieser Stelle im Tag if nicht erwartet</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 nimmt zwei Argumente</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>%1 erwartet das Format &apos;value as name&apos; oder &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>Das Argument von autoescape muss &apos;on&apos; oder &apos;off&apos; sein</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>Das Tag &apos;cycle&apos; braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>Der benannte Zyklus &apos;%1&apos; existiert nicht</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>Die Anweisung &apos;firstof&apos; braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>Das Tag now nimmt ein Formatargument in Anführungszeichen</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>Ungültiges Argument für templatetag; erlaubt ist eines von: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio nimmt drei Argumente</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>Die Syntax von regroup ist &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>Fehler: Das Tag include nimmt nur ein Argument</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>Das Tag block nimmt ein Argument</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 schließt nicht den Block %2</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>Fehler: Das Tag extends nimmt nur ein Argument</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>Das Tag extends darf nur am Anfang der Vorlage stehen</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>Plug-in-Bibliothek &apos;%1&apos; nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>Der Schritt von &apos;range&apos; muss eine positive Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>Das Tag &apos;range&apos; braucht mindestens drei Argumente</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>Ungültige Argumente für das Tag &apos;range&apos;</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>Das Tag &apos;filter&apos; braucht mindestens einen Filter</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; ist nicht erlaubt. Verwenden Sie stattdessen das Tag &apos;autoescape&apos;.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>Das Tag &apos;media_finder&apos; braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>Einige Zeichen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>Der Rest konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>Das Tag l10n_money braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>Das Tag l10n_money_var braucht mindestens drei Argumente</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>Das Tag l10n_filesize_var braucht mindestens zwei Argumente: die Dateigröße und den Namen, unter dem sie gespeichert wird</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>Das Tag l10n_filesize braucht mindestens die Dateigröße</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>Das Tag with_locale nimmt ein Argument, einen Gebietsschemanamen wie &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>Das Tag &apos;block&apos; mit dem Namen &apos;%1&apos; kommt mehr als einmal vor</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>Vorlagen zu tief erweitert: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>Das Tag extends darf in einer Vorlage nur einmal vorkommen</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>Das Tag &apos;load&apos; braucht mindestens ein Argument</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>Variablen und Attribute dürfen nicht mit einem Unterstrich beginnen: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>Das Tag %1 nimmt keine Argumente</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup braucht ein Attribut, nach dem gruppiert wird, nicht %1</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; Grundeinstellungen</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>Exporter-Angaben aktualisiert</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;Die .mws verwendet die veraltete Exporter-Kennung &lt;tt&gt;%1&lt;/tt&gt;, die jetzt in die neue Kennung &lt;tt&gt;%2&lt;/tt&gt; umgewandelt wird&lt;/p&gt;&lt;p&gt;Speichern Sie einfach die .mws-Datei, um diesen Hinweis zu vermeiden&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Datenformat wählen</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1 speichern unter ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Datei ist optional. Sie wird bei leerem Dateinamen ignoriert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>Name der Skalierungsvariante</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>Multipack-Index, beginnend mit 0</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>Multipack-Index, beginnend mit 1</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>Platzhalter:</translation>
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
        <translation>Normal Maps</translation>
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
        <translation>Textur</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>Textur speichern unter ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>verlustfrei</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>Sprite-Sheet hier ablegen...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>oder</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Sprite-Sheet öffnen</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>Textur ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>Eine Sprite-Sheet-Textur öffnen</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Sprite-Sheet-Zerleger</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Sprite-Sheet öffnen</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>Bild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry kann keine Bilddaten aus &apos;%1&apos; lesen.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>Sprites oder Ordner&lt;br/&gt;hier ablegen</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>Alle Sprites eines Ordners werden hinzugefügt.&lt;br/&gt;Änderungen im Ordner aktualisieren&lt;br/&gt;Ihr Sprite-Sheet automatisch.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>Normal Map: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>Verwenden Sie Phaser oder PixiJS? Wählen Sie den passenden Exporter für die beste Verträglichkeit!</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>PixiJS verwenden</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Phaser 2 verwenden</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Phaser &gt;=3 verwenden</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>Verwenden Sie CocosCreator? Wählen Sie den passenden Exporter für die beste Verträglichkeit!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>CocosCreator verwenden</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Cocos2D-x behalten</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>Einige Sprites sind zu groß für das Sprite-Sheet. Erhöhen Sie die maximale Texturgröße oder skalieren Sie die Sprites. Sie können auch Trimmen einschalten, um Transparenz um die Sprites zu entfernen.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>Einige Sprites sind zu groß für das Sprite-Sheet. Erhöhen Sie die maximale Texturgröße oder skalieren Sie die Sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>Einige Sprites sind zu groß für das Sprite-Sheet. Sie passen, wenn Sie Extrude auf 0 setzen, doch dann können im Spiel Artefakte an den Sprite-Rändern entstehen.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>Extrude=0 setzen</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>Nicht alle Sprites passen auf das Sprite-Sheet. Mit Multipack lassen sich mehrere Sprite-Sheets auf einmal erstellen.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>Multipack aktivieren</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>Mit dem Texturformat PNG-8 wird das Sprite-Sheet um %1% kleiner</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>PNG-8 verwenden</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>%n Bild konnte nicht geladen werden: %1</numerusform>
            <numerusform>%n Bilder konnten nicht geladen werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>Nicht lesbare Bilder: %1</translation>
    </message>
</context>
</TS>
