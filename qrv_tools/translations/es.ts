<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AstcCpuSupport</name>
    <message>
        <source>The CPU of this computer does not support the AVX2 instruction set, which is required for reading and writing ASTC textures.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Reveal in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DomHelper</name>
    <message>
        <source>Can&apos;t read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read %1: (%2,%3) %4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value &lt;%1&gt; as subelement of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected bool (yes,no,true,false,0,1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal value for %1: %2, expected float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content of &lt;%1&gt; may not be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>Failed to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GApplication</name>
    <message>
        <source>Please report to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback, feature requests, bug reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught unhandled error:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught unhandled exception of unknown type. Please report to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GCoreApplication</name>
    <message>
        <source>Caught unhandled exception! Please report to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFileAssociationHandlerXdg</name>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an icon image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFileDialog</name>
    <message>
        <source>All known types (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GFrameworkSelector</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your own data format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>popular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to framework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Convert to framework:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update project settings to recommended values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GMainWindow</name>
    <message>
        <source>&amp;Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the project under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document has been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GProject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GRecentFileWidget</name>
    <message>
        <source>&lt;h3 %1&gt;Open recent project:&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreFile</name>
    <message>
        <source>Ignore in file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GValidateButtonIgnoreGlobal</name>
    <message>
        <source>Ignore always</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExporter</name>
    <message>
        <source>Writing sprite sheet to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting image is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExporterPvrTexLib</name>
    <message>
        <source>Output format not supported by PVR exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel format not supported for selected texture format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PVRTC requires power-of-two textures. Please set size constraint POT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular PVRTC files might not be read on all platforms. Use &apos;force squared&apos; to fix this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PVRTC compression with high quality might take some time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASTC quality level out of range (0...%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BASISU quality level out of range (0...%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETC1 quality level out of range (0...100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETC2 quality level out of range (0...100).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExporterUniversal</name>
    <message>
        <source>This texture format can not be used with png/jpg/bmp/tiff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reduce the sprite sheet %1 to 256 colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing pngs with pngOptLevel &gt; 3 might take some time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageExporterUniversal can&apos;t write that format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyByteArray</name>
    <message>
        <source>byte delta is corrupt: it does not decompress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyDescription</name>
    <message>
        <source>property &apos;%1&apos; already exists in preset &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property &apos;%1&apos; does not exist in preset &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyPresetCollection</name>
    <message>
        <source>cannot add unnamed property preset to collection &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; already exists in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property preset &apos;%1&apos; not found in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyReference</name>
    <message>
        <source>reference property may not be set to NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot assign type &apos;%1&apos; to reference property of type &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublishTransaction</name>
    <message>
        <source>Another publish of these outputs is under way (%1 is locked)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Failed to write file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled sprite exceeds maximum texture size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>preset collection of type &apos;%1&apos; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid pixel format for quant_linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;dict&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;date&gt; not yet supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown element type &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &lt;plist&gt; element found at the top-level of the XML file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format for export : %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add property to list (expected item tag &apos;%1&apos;): wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element at index %1 in list (expected item tag &apos;%2&apos;) has wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property &apos;%1&apos; already exists in struct &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested undefined property &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requested property &apos;%1&apos; has wrong type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &lt;data&gt; element found at the top-level of the file (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to parse node of enum type %1 as %2 (line %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;struct&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
