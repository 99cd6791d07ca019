<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLineParser</name>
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
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <translation>Unbekannter Exporter: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <translation>Der Dateiname für die %1-Datei muss gesetzt sein</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <translation>%1 wird geschrieben (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <translation>Hinweis: Die Texturgröße %1 ist kein Vielfaches der Kompressionsblockgröße %2x%3. Für bessere Verträglichkeit --size-constraints CompressionBlocksize verwenden.</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>Can&apos;t open image</source>
        <translation>Bild kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: the file is missing or not an image that can be read.</source>
        <translation>%1: Die Datei fehlt oder ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sprites</source>
        <translation>Sprites</translation>
    </message>
    <message>
        <source>Project file:</source>
        <translation>Projektdatei:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Data format:</source>
        <translation>Datenformat:</translation>
    </message>
    <message>
        <source>Texture file:</source>
        <translation>Texturdatei:</translation>
    </message>
    <message>
        <source>Data file:</source>
        <translation>Datendatei:</translation>
    </message>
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
        <source>Project loaded with warnings</source>
        <translation>Projekt mit Warnungen geladen</translation>
    </message>
    <message>
        <source>Can&apos;t open project</source>
        <translation>Projekt kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can&apos;t save project</source>
        <translation>Projekt kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Data format</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>Choose the data format of the project:</source>
        <translation>Datenformat des Projekts wählen:</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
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
        <source>Check for updates ...</source>
        <translation>Nach Aktualisierungen suchen ...</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Exporter-Fehler</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>Exporter konnten nicht geladen werden:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <translation>Option --%1 (%2) entfällt: eine andere Option hat bereits diesen Namen.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>Option --%1 benötigt einen Wert</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <translation>Ungültiger Wert für --%1: %2, %3 größer oder gleich %4 erforderlich</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <translation>Ungültiger Wert für --%1: %2, %3 kleiner oder gleich %4 erforderlich</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <translation>Ungültiger Wert für --%1: %2, %3 erforderlich</translation>
    </message>
    <message>
        <source>integer number</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <translation>nicht negative ganze Zahl</translation>
    </message>
    <message>
        <source>floating point number</source>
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
        <translation>Diese Rasterung ist für dieses Pixelformat nicht zulässig. Eine davon verwenden: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr ist veraltet. Bitte stattdessen --flip-y verwenden.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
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
        <translation>Die Dateiendung &apos;%1&apos; passt nicht zu &apos;%2&apos; (--texture-format %3)</translation>
    </message>
</context>
</TS>
