<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato de textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Formato de textura&lt;/h2&gt;&lt;p&gt;El formato de archivo de la imagen de la hoja de sprites. Elija uno que su framework pueda cargar.&lt;/p&gt;&lt;p&gt;Algunos formatos ofrecen más opciones abajo, como un formato de píxel o un nivel de calidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Archivo de textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Archivo de textura&lt;/h2&gt;&lt;p&gt;El nombre de archivo de la imagen de la hoja de sprites. Aquí es una ruta absoluta y se guarda relativa al archivo del proyecto.&lt;/p&gt;&lt;p&gt;Con multipack automático solo se añade un índice cuando se escribe más de una hoja: una sola hoja conserva el nombre; varias pasan a ser nombre-0, nombre-1, ... Añada {n} o {n1} para numerar siempre las hojas.&lt;/p&gt;&lt;p&gt;Con multipack manual el nombre debe contener {n}, que se sustituye por el nombre de la hoja.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Nombre de la variante de escala&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;índice de multipack, empezando por 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;índice de multipack, empezando por 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>Calidad JPG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad JPG&lt;/h2&gt;&lt;p&gt;Calidad de la compresión jpg con pérdida: 0 es la más baja y 100 la mejor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>Nivel de optimización PNG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Nivel de optimización PNG&lt;/h2&gt;&lt;p&gt;Optimización sin pérdida del archivo PNG.&lt;/p&gt;&lt;p&gt;0 escribe un archivo de 32 u 8 bits, según el formato de textura.&lt;br/&gt;1 escribe un PNG indexado (8 bits) cuando la imagen se puede convertir sin pérdida.&lt;br/&gt;De 2 a 7 optimizan más y pueden ser lentos.&lt;/p&gt;&lt;p&gt;Los niveles superiores a 1 usan la compresión Zopfli, que produce archivos entre un 5 y un 10 % más pequeños.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>Calidad WebP</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad WebP&lt;/h2&gt;&lt;p&gt;0 da baja calidad y un archivo pequeño; 100, alta calidad y un archivo más grande. Por encima de 100 la imagen se guarda sin pérdida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Formato de imagen&lt;/h2&gt;&lt;p&gt;El formato de píxel del archivo de textura.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Formato&lt;/th&gt;&lt;th&gt;Bits por píxel&lt;/th&gt;&lt;th&gt;Alfa&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;variantes RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;solo RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;de 8 a 0,89&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;solo alfa&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sí&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>Calidad PVR</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad PVR&lt;/h2&gt;&lt;p&gt;Calidad de los códecs PVRTCI y PVRTCII: 0 es baja calidad y alta velocidad; 7, alta calidad y baja velocidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>Calidad ASTC</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad ASTC&lt;/h2&gt;&lt;p&gt;0 es baja calidad y alta velocidad; 4, alta calidad y baja velocidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>Calidad BasisU</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad Basis Universal&lt;/h2&gt;&lt;p&gt;0 es baja calidad y alta velocidad; 4, alta calidad y baja velocidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>Calidad ETC1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Calidad ETC1&lt;/h2&gt;&lt;p&gt;Los valores altos pueden ralentizar la publicación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>Calidad ETC2</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>Calidad DXT</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Calidad DXT&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado (dithering)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tramado (dithering)&lt;/h2&gt;&lt;p&gt;El tramado reduce las bandas que aparecen al reducir el número de colores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>Voltear textura verticalmente</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Voltear textura verticalmente&lt;/h2&gt;&lt;p&gt;Guarda la textura boca abajo, para los frameworks que direccionan las texturas comprimidas por hardware desde la esquina inferior izquierda.&lt;/p&gt;&lt;p&gt;Solo se aplica a los formatos de textura por hardware: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS y PKM.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>Tratamiento de la transparencia</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tratamiento del alfa&lt;/h2&gt;&lt;p&gt;Cómo se procesan los valores de color de los píxeles transparentes: se mantienen sin cambios, se borran a negro transparente, reciben el color del píxel opaco más cercano (lo que reduce los artefactos en los bordes) o se premultiplican por el valor alfa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Protección de contenido</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Protección de contenido&lt;/h2&gt;&lt;p&gt;Cifra partes de la imagen de la hoja de sprites. No consume memoria y apenas afecta a la velocidad de carga.&lt;/p&gt;&lt;p&gt;Un juego cocos2d necesita que se sustituyan dos archivos para leer hojas protegidas.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasic</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Simple algorithm for tilemaps and atlases</source>
        <translation>Algoritmo sencillo para mapas de tiles y atlas</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>Ordena los valores de menor a mayor</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>Ordena los valores de mayor a menor</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>Prueba todas las variantes de ordenación y usa el resultado que ocupa menos espacio</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>Ordena los sprites por nombre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>Ordena los sprites por anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>Ordena los sprites por altura</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>Ordena los sprites por su área (anchura*altura)</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>Ordena los sprites por su perímetro (anchura+altura)</translation>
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
        <translation>Algoritmo de empaquetado potente</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>Prueba todas las colocaciones disponibles y usa el resultado que ocupa menos espacio</translation>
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
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>Recorta los valores de empaquetado de potencia de 2 al tamaño realmente usado</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>Reempaqueta el contenido intentando aprovechar al menos el 90% de la textura</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>Ofrece el mejor empaquetado; puede tardar un poco...</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_AlgorithmId</name>
    <message>
        <source>Basic</source>
        <extracomment>Name of a packing algorithm</extracomment>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Grid / Strip</source>
        <extracomment>Name of a packing algorithm: sprites on a regular grid</extracomment>
        <translation>Cuadrícula / Tira</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>Polígono</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT (potencia de 2)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>Potencia de 2 (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>Múltiplo de 4</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>La anchura y la altura de la textura son múltiplos de 4</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>Tamaño de bloque de compresión</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>El tamaño de la textura es múltiplo del tamaño de bloque de compresión</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>Alineado a palabra</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>La anchura de la textura es múltiplo de 2 (para formatos de 16 bits)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>Cualquier tamaño</translation>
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
        <translation>Empaquetado rápido de muchos sprites similares</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>No hay sprites seleccionados</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>Vista previa de animación</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>a cuadros</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>blanco</translation>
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
        <translation>mapa de normales sin textura: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>el mapa de normales encaja con varias texturas: %1, emparejado con %2</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>Nombre de variante de escala no válido &quot;%1&quot;: no debe contener un separador de ruta ni &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>Exportador desconocido: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>Debe establecerse el nombre de archivo para el archivo %1</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>Escribiendo %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>Nota: el tamaño de textura %1 no es múltiplo del tamaño de bloque de compresión %2x%3. Use --size-constraints CompressionBlocksize para mejorar la compatibilidad.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>Memoria insuficiente al leer las opciones y los archivos de proyecto.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>es un dispositivo o una tubería, no un archivo</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>No se puede usar %1 como archivo de configuración: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>Excepción desconocida al actualizar los sprites</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>Protección de contenido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Protección de contenido para Axmol, Cocos2d-x y Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry puede cifrar parcialmente sus hojas de sprites, de modo que
resulten inútiles para cualquiera que robe sus imágenes sin tener la clave.&lt;/p&gt;
&lt;p&gt;Ventajas:&lt;/p&gt;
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
&lt;li&gt;Fácil de implementar (el decodificador ya forma parte del código del framework)&lt;/li&gt;
&lt;li&gt;Descifrado muy rápido&lt;/li&gt;
&lt;li&gt;Seguro (usa XXTEA con claves de 128 bits)&lt;/li&gt;
&lt;li&gt;Sin uso adicional de memoria&lt;/li&gt;
&lt;/ul&gt;
Más información aquí:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Protección de contenido de Mosaicry</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>Clave de cifrado (128 bits), como 32 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>Crear clave nueva</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>Borrar / Desactivar</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>Guardar como clave global</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usar clave global</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>no se especificó ningún nombre de archivo para el archivo %1</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>El nombre de archivo para multipack debe contener un marcador de posición: {n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>El nombre de hoja &quot;%1&quot; no debe contener &quot;/&quot;, &quot;\&quot; ni &quot;..&quot;: da nombre al archivo de salida %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>El nombre de archivo para variantes de escala debe contener un marcador de posición: {v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>No se pudo escribir el archivo json %1</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>No se pudo escribir el archivo XML %1</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>No se pudo escribir el archivo plist %1</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>Versión de formato de Cocos2d no compatible.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>el nombre de la clase</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 y %2 se convierten ambos en el identificador %3 en %4; cambie el nombre de uno de ellos.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>sprite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>animación &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>Las animaciones &quot;%1&quot; y &quot;%2&quot; se convierten ambas en el identificador %3 en %4; cambie el nombre de una de ellas.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>Los sprites &quot;%1&quot; y &quot;%2&quot; son ambos el fotograma %3 de la animación %4 en %5; cambie el nombre de uno de ellos.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>una función de la clase</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>No se pudo escribir el archivo de cabecera %1</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>El nombre del archivo de cabecera %1 no puede figurar en una línea #include de %2: contiene comillas dobles o un carácter de control.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>No se pudo escribir el archivo de código fuente %1</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>La clase CSS &quot;%2&quot; del sprite %1 ya la usa otro sprite; se escribe como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>No se pudo escribir el archivo css %1</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>Use &quot;Datos / Recortar nombres de sprites&quot; para quitar las extensiones .png finales de los nombres de los sprites</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>No se pudo escribir el archivo de datos %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>El nombre &quot;%1&quot; no se puede escribir en un archivo de atlas: los lectores de atlas interpretan de otra forma un nombre vacío o que contenga &quot;:&quot; o un salto de línea.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>No se pudo escribir el archivo lua %1</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>El nombre de sprite &quot;%1&quot; contiene un carácter que separa campos o líneas en %2; es posible que los lectores del archivo no encuentren este sprite.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>No se pudo escribir el archivo de salida de gideros %1</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>No se pudo escribir el archivo agk %1</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>No se pudo escribir el archivo de definiciones de Slick2D %1</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>El nombre de hoja %1 contiene un carácter que XML no puede representar.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>El nombre de sprite %1 contiene un carácter que XML no puede representar.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>El empaquetado de mapas de normales no es compatible con SpriteKit</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>No se pudo escribir el archivo swift %1</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>El nombre %1 contiene medio carácter (U+%2) que %3 no puede representar.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>No se pudo inicializar la plantilla del exportador %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>Memoria insuficiente al procesar la plantilla %1.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>Esta versión no puede escribir el formato de datos %1.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>Archivo de texto para json/html como hash</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>Datos JSON como hash</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>Archivo de texto para json/html como array</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>Datos JSON como array</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Archivo de texto para Unity(R), formato json con extensión .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>Datos JSON como hash, con extensión .txt para Unity(R)</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>Archivo JSON para el motor V-Play</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>Datos JSON como hash para V-Play</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>Archivo JSON para Spriter</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>Formato para UnrealEngine / Paper2d</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>Formato de hoja de sprites para UnrealEngine Paper2d</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>Datos JSON como array para Phaser 2</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>Datos JSON para Phaser</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>Datos JSON como hash para Phaser 2</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>Archivo de datos para PixiJS</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>Datos JSON para PixiJS</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>Archivo de datos para melonJS</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>Datos JSON para melonJS</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>Archivo JSON para Spark AR Studio</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>Array JSON para Babylon.js SpriteMap</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>Datos JSON como array para Babylon.js</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>Hash JSON para Babylon.js SpritePackedManager</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>Datos JSON como hash para Babylon.js</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>Archivo de recursos</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>Recurso de Godot 4 con subrecursos AtlasTexture</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>JSON multiatlas de Phaser 3</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>Lista de sprites en texto plano</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>Escribir desplazamientos de recorte</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Texto de hoja de sprites para Unity</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Archivo de cabecera</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Archivo de código fuente</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>Paquete de atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Archivo de clase Swift</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>Formato para AppGameKit</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>Archivo txt para AppGameKit</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>Formato para BHive</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>Archivo json para BHive</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>Formato para CEGUI / OGRE</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>Archivo XML para CEGUI / OGRE</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Formato de sprites CSS sencillo para diseño web</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>Archivo de hoja de estilos CSS</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>Formato plist versión 3 para cocos2d-x y Axmol</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>Formato plist para CocosCreator</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>Formato plist versión 3 para cocos2d</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>Archivo plist para cocos2d/cocos2d-x</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Archivo de cabecera</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>Archivo de cabecera con definiciones para cocos2d-x</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Archivo de código fuente</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>Archivo de código fuente con definiciones para cocos2d-x</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>Necesita cocos2d-x V3.11 o posterior para cargar puntos de pivote desde un archivo plist.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Atlas de texturas para Flame Engine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>Archivo de atlas de texturas para Flame</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>Valor no válido %2 para &lt;%3&gt;. Los valores posibles son: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>No se puede leer el exportador %1 con la versión &quot;%2&quot;. Versiones compatibles: &quot;1.0&quot;</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Formato para Gideros</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>Archivo txt para Gideros mobile</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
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
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>Datos de atlas JSON para MonoGame.Extended</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>Atlas de texturas para libGDX</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>Archivo de atlas de texturas para libGDX</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Formato para Moai</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Archivo lua para Moai</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>Solo hoja de sprites (sin archivo de datos)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>Exporta solo la hoja de sprites, sin archivo de datos</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Formato para Slick2D</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>Archivo de definiciones para Slick2D</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>Archivo xml para Sparrow/Starling SDK</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>Archivo XML para Sparrow/Starling SDK</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Atlas de texturas para Spine</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>Archivo de atlas de texturas para Spine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>Paquete de atlas</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>Directorio atlasc con todos los archivos de datos e imágenes</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>Archivo de cabecera</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>Archivo de cabecera con definiciones para los sprites y las animaciones</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>Formato plist para SpriteKit, archivo de cabecera Objective-C</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Archivo de clase Swift</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Clase Swift con métodos para crear objetos SKTexture para sus sprites y animaciones</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>Formato plist para SpriteKit, con archivo de clase Swift</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>Formato XML genérico</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>Archivo XML genérico y sencillo</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>Mostrar contornos</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>del archivo de textura</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del archivo de datos</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del archivo de cabecera</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del archivo de código fuente</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del paquete de atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del archivo de clase Swift</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>del archivo de recursos</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>del archivo «%1»</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>Precisar el tipo de framework</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>Mejorar la compatibilidad con el framework</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>¿Usa alguno de estos? Seleccione un exportador más adecuado:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>mantener
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>&amp;Abrir imagen...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>Abrir una imagen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>Tamaño: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Instalar herramienta de línea de comandos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>Instalar el cliente de línea de comandos le permite usar Mosaicry desde el terminal, en scripts o en makefiles.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>Añada la siguiente ruta a la ruta de su sistema:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Puede hacerlo añadiendo la siguiente línea a los scripts que llaman a Mosaicry:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>Clave de protección de contenido</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>No se pudo descifrar la imagen protegida.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>Introduzca la clave de descifrado válida de 128 bits:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usar clave global</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>Tamaño máx.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tamaño máx.&lt;/h2&gt;
&lt;p&gt;Establece el tamaño máximo de la textura&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>Tamaño fijo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tamaño fijo&lt;/h2&gt;
&lt;p&gt;Establece un tamaño fijo para la textura. Deje el valor vacío para que el empaquetador determine el tamaño.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>Restricción de tamaño</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Restricción de tamaño&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;La anchura y la altura son potencias de 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Múltiplo de 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;La anchura y la altura son múltiplos de 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tamaño de bloque de compresión&lt;/b&gt;&lt;/td&gt;&lt;td&gt;La anchura y la altura son múltiplos del tamaño de bloque del formato de píxel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alineado a palabra&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cada fila de la textura empieza en un límite de 32 bits&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Cualquier tamaño&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sin restricción&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>Forzar cuadrada</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Forzar textura cuadrada&lt;/h2&gt;
&lt;p&gt;Obliga a que la textura tenga un tamaño cuadrado&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Variantes de escala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Variantes de escala&lt;/h2&gt;
&lt;p&gt;Escribe en una sola publicación varias variantes de la hoja de sprites, cada una con su propio factor de escala.&lt;/p&gt;&lt;p&gt;El botón del engranaje abre el diálogo de configuración.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Escala&lt;/h2&gt;
&lt;p&gt;El factor de escala básico de los sprites, normalmente 1.&lt;/p&gt;&lt;p&gt;Use las variantes de escala para escribir hojas con varios factores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>Modo de escala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Modo de escala&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Suave&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escalado suave&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rápido&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Píxel más cercano&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escalado de pixel art por 2, 3 o 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escalado de pixel art Eagle por 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escalado de pixel art de alta calidad por 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Algoritmo&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Básico&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Coloca los sprites en filas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Cuadrícula / Tira&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Coloca los sprites en una cuadrícula de celdas iguales o en una sola tira&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;El mejor empaquetador de rectángulos&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polígono&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Empaqueta los sprites según sus contornos poligonales&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>Heurística</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Heurística&lt;/h2&gt;
&lt;p&gt;La regla con la que MaxRects coloca cada sprite. «Mejor» las prueba todas y se queda con el resultado que ocupa menos espacio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ordenar por&lt;/h2&gt;
&lt;p&gt;El orden de los sprites antes de colocarlos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sentido del orden</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sentido del orden&lt;/h2&gt;
&lt;p&gt;El orden de los sprites antes de colocarlos: ascendente o descendente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Empaquetado</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empaquetado&lt;/h2&gt;
&lt;p&gt;Cuánto dura la búsqueda de la hoja más pequeña con las restricciones de tamaño NPOT y Libre:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Rápido&lt;/b&gt;, &lt;b&gt;Bueno&lt;/b&gt; o &lt;b&gt;Mejor&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Alinear a la cuadrícula</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Alinear a la cuadrícula&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Coloca las esquinas superiores izquierdas de los sprites sin recortar en coordenadas de la hoja divisibles por este valor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>Empaquetador antiguo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empaquetador antiguo&lt;/h2&gt;
&lt;p&gt;Empaqueta con el empaquetador Polygon de versiones anteriores, para que un proyecto antiguo conserve su disposición.&lt;/p&gt;&lt;p&gt;Al desmarcarlo se usa el nuevo empaquetador, más rápido, y la disposición cambia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Escribe varias hojas y archivos de datos cuando los sprites no caben en una.&lt;/p&gt;&lt;p&gt;Los nombres de las hojas solo llevan un índice cuando se escribe más de una hoja (nombre-0, nombre-1, ...); las etiquetas {n} (desde 0) y {n1} (desde 1) numeran siempre las hojas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>Permitir rotación</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Permitir rotación&lt;/h2&gt;
&lt;p&gt;Gira los sprites 90 grados donde encajan mejor. El sentido, horario o antihorario, lo determina el formato de datos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>Detectar sprites idénticos</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alias automático&lt;/h2&gt;
&lt;p&gt;Los sprites idénticos se guardan una sola vez en la hoja, pero se enumeran cada vez en el archivo de datos.&lt;/p&gt;&lt;p&gt;Los sprites con alias se marcan con el icono de pila.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LibGDXFiltering_Filtering</name>
    <message>
        <source>Nearest</source>
        <extracomment>A texture filter of libGDX: nearest pixel</extracomment>
        <translation>Más cercano</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A texture filter of libGDX: linear interpolation</extracomment>
        <translation>Lineal</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>Guardar valores predeterminados</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>Guardar la configuración actual como valores predeterminados</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>Publicar hoja de sprites</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>Publicar la hoja de sprites actual</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>Forzar publicación de la hoja de sprites</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>Fuerza la publicación de la hoja de sprites actual</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>Añadir sprites...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>Añadir un sprite nuevo a la hoja</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>Añadir carpeta inteligente...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>Añadir una carpeta que contiene sprites</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>Quitar sprites</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>Quitar los sprites seleccionados de la hoja de sprites</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>Visor PVR...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>Visor PVR</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>Dividir hoja...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>Divisor de texturas</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configuración del sprite</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>Puntos de pivote, escalado de sprites</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>Vista previa de anim.</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>Vista previa de animaciones</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>El formato de datos &apos;%1&apos; no está disponible. Elija otro formato de datos.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>El formato de datos &apos;%1&apos; no puede escribir archivos de datos.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>¿Guardar la configuración actual como valores predeterminados?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>Todos los proyectos nuevos empezarán con estos valores.&lt;br&gt;&lt;br&gt;Puede restaurar los valores predeterminados de fábrica con &lt;i&gt;Restablecer la configuración predeterminada de la hoja de sprites&lt;/i&gt; en las Preferencias.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Todos los formatos (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Seleccione uno o varios archivos para abrir</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>Abrir carpeta de sprites</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite no cabe</numerusform>
            <numerusform>%n sprites no caben</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>Textura vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n hoja</numerusform>
            <numerusform>%n hojas</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;El sprite %7 de %1x%2 no cabe en una textura de %3x%4 con extrusión %5 y espaciado de borde %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;No todos los sprites cupieron en la textura:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;aumentar el tamaño de la textura&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;reducir el número de sprites&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;activar multipack&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reducir el espaciado de borde, ahora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reducir el espaciado entre sprites, ahora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reducir la extrusión, ahora %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>Variante %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>No se pudo cargar %n imagen</numerusform>
            <numerusform>No se pudieron cargar %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>otras variantes tienen problemas</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Instalar herramienta de línea de comandos</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>Instalar el cliente de línea de comandos</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Error del exportador</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>No se pudieron cargar los exportadores:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>exportador</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>Seleccionar formato</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>Convertir formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;Seleccionar el formato del archivo de datos&lt;/b&gt;&lt;small&gt;&lt;p&gt;El archivo de datos es un archivo de texto que contiene las coordenadas de los sprites dentro de la hoja.&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>Mapa de normales</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>Empaquetar con la misma disposición</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empaquetar con la misma disposición&lt;/h2&gt;
&lt;p&gt;Las imágenes de los sprites y sus mapas de normales correspondientes se empaquetan en hojas de sprites separadas, con la misma disposición.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Detectar mapas de normales automáticamente&lt;/h2&gt;&lt;p&gt;Una heurística determina qué imágenes son mapas de normales.&lt;/p&gt;&lt;p&gt;Si falla, desactive esta opción y marque los mapas de normales con el filtro de ruta o el sufijo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>Filtro de ruta</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtro de ruta&lt;/h2&gt;&lt;p&gt;Con la detección automática desactivada, toda imagen cuya ruta de archivo contenga este texto es un mapa de normales.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>Sufijo de mapa de normales</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sufijo de mapa de normales&lt;/h2&gt;&lt;p&gt;Con el sufijo &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; es un sprite y &lt;tt&gt;sprite_n.png&lt;/tt&gt; su mapa de normales.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>Archivo de hoja de sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Archivo de hoja de sprites&lt;/h2&gt;&lt;p&gt;El nombre de archivo de la hoja de mapas de normales.&lt;/p&gt;&lt;p&gt;Usa la disposición de la hoja principal, por lo que no se escribe ningún archivo de datos adicional.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 y %2 nombran el mismo archivo: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 nombra el mismo archivo para dos variantes de escala: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 nombra el mismo archivo para dos hojas de sprites: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>Archivo de textura</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>Archivo de hoja de mapas de normales</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>el diario de la publicación</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>Formato de datos</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Formato de datos&lt;/h2&gt;
&lt;p&gt;Elija el formato de datos que admite su framework de juegos o web&lt;/p&gt;
&lt;p&gt;Puede crear su propio exportador de datos si su framework favorito aún no es compatible.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>Recortar nombres de sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Recortar nombres de sprites&lt;/h2&gt;
&lt;p&gt;Quita las extensiones de archivo de imagen de los nombres de los sprites, p. ej. .png, .tga, ....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>Anteponer nombre de carpeta</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Anteponer nombre de carpeta inteligente&lt;/h2&gt;
&lt;p&gt;Antepone el nombre de la carpeta inteligente como parte del nombre del sprite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>Detectar animaciones automáticamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Detectar animaciones automáticamente&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Los sprites que terminan en un número (p. ej. walk_001, walk_002, ...) se agrupan como animación en el archivo de datos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>Evitar caché (cache busting)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Activar cache busting&lt;/h2&gt;
&lt;p&gt;Añade un hash corto (p. ej. &lt;tt&gt;?v=abc123&lt;/tt&gt;) al nombre del archivo de textura escrito en el archivo de datos. Los navegadores volverán a cargar la textura cada vez que cambie su contenido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>Ruta de la textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ruta de la textura&lt;/h2&gt;
&lt;p&gt;Este valor permite anteponer una ruta al nombre de archivo de la textura en el archivo de datos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>Filtrado</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtrado&lt;/h2&gt;
&lt;p&gt;Establece los valores de filtrado en el exportador de LibGDX.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>Error al optimizar el espacio libre: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>Error desconocido al optimizar el espacio libre.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>Duración del empaquetado: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>Mejor resultado: %1x%2. Optimizando...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>Optimizando el espacio libre</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>Exportador desconocido</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>Se detectó una excepción desconocida; infórmelo a </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX debe ser &gt;= 1</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY debe ser &gt;= 1</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>Forzar disposición idéntica no es compatible con el recorte poligonal</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>La tolerancia del trazador no puede ser negativa; es %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>Buscando archivos modificados</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>Los archivos de entrada tienen el mismo contenido; no hay nada que hacer</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>Calculando la disposición</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>Calculando la disposición para %1</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>Los archivos de salida son más recientes que los de entrada; no hay nada que hacer</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>Exportador desconocido %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>No se escribió ninguna hoja de sprites</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>No se ha establecido ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>Se recuperaron las salidas de una publicación interrumpida</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>Los nombres de archivo de las hojas de sprites han cambiado: %1 ya no se escribe.
Compruebe los nuevos nombres de los archivos de salida y actualice el código, las escenas o los scripts que hagan referencia a los antiguos.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>Algunos sprites son demasiado grandes para una textura de %1x%2, extrusión %3, espaciado de borde %4:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>Formas de solucionarlo:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - aumente el tamaño de la textura, como mínimo %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - reduzca el espaciado de borde, actualmente %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - reduzca la extrusión, actualmente %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>No queda espacio para empaquetar los siguientes sprites:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - aumente el tamaño de la textura, actualmente %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - reduzca el número de sprites</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - active multipack</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - reduzca el espaciado entre sprites, actualmente %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>La hoja de sprites resultante para la variante &apos;%3&apos; es de %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>La hoja de sprites resultante es de %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>Hojas de sprites resultantes para la variante &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>Hojas de sprites resultantes:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>La hoja de sprites resultante para la variante &apos;%1&apos; está vacía</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>La hoja de sprites resultante está vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite no cabe</numerusform>
            <numerusform>%n sprites no caben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n sprite no cabe en la hoja de sprites</numerusform>
            <numerusform>%n sprites no caben en la hoja de sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>Memoria insuficiente al leer las carpetas de sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>Memoria insuficiente al cargar los sprites.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>Memoria insuficiente al preparar los sprites.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>Memoria insuficiente al escribir las hojas y los archivos de datos.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>Memoria insuficiente al empaquetar los sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>Memoria insuficiente al cargar %1.</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>Cancelando.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>Se envía tanto si la recopilación de datos está activada como si no, sin ningún identificador: la búsqueda de actualizaciones envía la versión del programa, si se desean actualizaciones beta, el sistema operativo y su versión y el idioma de la interfaz; los elementos de ayuda de nuestro sitio web se obtienen con la versión del programa, el formato de datos (solo para los formatos incluidos con el programa), el idioma de la interfaz y la versión del feed.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>Su identificador de usuario aleatorio: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>aún ninguno</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>Admita su propio formato de datos añadiendo un exportador personalizado.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>Reinicie Mosaicry después de cambiar el directorio de exportadores.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>Directorio de exportadores personalizados:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>Colores de la cuadrícula:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(es necesario reiniciar Mosaicry)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>Cerrar automáticamente el diálogo de publicación</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interfaz de usuario</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>Advertencias globales ignoradas:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Configuración predeterminada de la hoja de sprites:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>Toda la configuración de la aplicación:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Actualizaciones de Mosaicry&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir actualizaciones beta (siempre activado en las versiones beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Activar la recopilación de datos</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Actualizaciones &amp;&amp; privacidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicie la aplicación para aplicar el nuevo idioma.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>¿Restablecer los valores predeterminados guardados?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>¿Seguro que desea restablecer sus valores predeterminados guardados a la configuración de fábrica?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>¿Desea restablecer Mosaicry?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry se cerrará y se perderán todos los cambios no guardados.</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>Tipos de archivo no compatibles.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>Tipos de archivo no compatibles: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>¡Se omitió %n archivo!</numerusform>
            <numerusform>¡Se omitieron %n archivos!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>No se pueden quitar los elementos</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>Los siguientes elementos están dentro de una carpeta inteligente y no se pueden quitar.
Si desea quitarlos, puede moverlos en el sistema de archivos o quitar la carpeta inteligente de la hoja.

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>Publicar...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>Publicando...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>ocultar advertencias</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>cerrar el diálogo automáticamente si todo sale bien</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>Esperando ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>Procesando ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n advertencia</numerusform>
            <numerusform>%n advertencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>La publicación falló: no se escribió ningún archivo.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>Ya existe un mapa de normales con este nombre</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>El nombre de sprite ya está en uso</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>No se pudo cargar la imagen: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>No se puede obtener un factor base para la disposición idéntica. Ajuste los factores de escala o permita fracciones en algunos de ellos</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>Coloca los sprites en una cuadrícula regular; el sprite más grande determina el tamaño de celda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>Se omite la opción --%1 (%2): otra opción ya tiene ese nombre.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>La opción --%1 requiere un valor</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>Valor no válido para --%1: %2; se requiere %3 mayor o igual que %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>Valor no válido para --%1: %2; se requiere %3 menor o igual que %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>Valor no válido para --%1: %2; se requiere %3</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número entero</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número entero sin signo</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número de coma flotante</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>Valor no válido para --%1: &apos;%2&apos;; se requieren coordenadas x,y</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>Valor de color no válido para --%1.
Use 3 pares de dígitos hexadecimales (0-9, a-f); cada par representa un canal de color
en el orden rojo, verde, azul. P. ej. ff0000 = rojo, ffffff = blanco, 000000 = negro</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation no está disponible para el formato &quot;%1&quot;: el formato no admite sprites rotados.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>¡El formato de textura ATF ya no es compatible!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>No se puede deducir el formato interno ppm. Use --texture-format (ppm_ascii|ppm_binary)</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>Formato desconocido: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd ya no es compatible; use la opción --variant en su lugar.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant está obsoleto; use la opción --variant en su lugar.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension está obsoleto. Use {v} como marcador de posición en los nombres de archivo.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: el valor debe contener al menos &lt;scale&gt;:&lt;extension&gt;; es: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: el primer valor debe ser un valor de coma flotante (escala); es: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: la escala debe estar entre 0.01 y 10.0; es: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: se especificó la anchura, pero falta la altura</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: el valor debe ser &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]]; es: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: la variable de entorno %1 no está definida</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>Niveles de optimización para --png-opt-level: [0..7], donde 0=desactivado, 7=extremo, 2=predeterminado</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>El formato de salida pkm solo es compatible con ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (el actual es %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 ya no es compatible; use --pixel-format RGB565 en su lugar.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 ya no es compatible; use --pixel-format RGBA4444 en su lugar.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>El tipo de tramado no está permitido para este formato de píxel. Use uno de estos: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr está obsoleto. Use --flip-y en su lugar.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y no tiene efecto para el formato de textura &apos;%1&apos;; solo se voltean los formatos de textura por hardware (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm).</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>La clave de ContentProtection debe ser de 128 bits: 32 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>La clave de ContentProtection debe ser de 128 bits: 32 dígitos hexadecimales [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>Por ahora ContentProtection solo es compatible con .pvr.ccz</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; está obsoleto. Use &quot;--data &lt;filename&gt; --format cocos2d&quot; en su lugar.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>Especifique un archivo de salida o use --texture-format</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>La extensión del archivo de salida &apos;%1&apos; no coincide con &apos;%2&apos; (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>No se puede escribir %1 como valor del enumerado %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado TextureFormat. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado OutputFormat. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado DxtCompressionMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado JpegXrColorMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado PvrCompressionQuality. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado Etc1CompressionQuality. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado Etc2CompressionQuality. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado DitherType. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado AlphaHandling. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado MultiPackMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado TrimMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado PivotPoint. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado AlgorithmId. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado AlgorithmFreeSizeMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado SizeConstraints. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado Heuristic. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado SortBy. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado Order. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado Filtering. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 no es un elemento del enumerado ScaleMode. Los valores posibles son %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>Número no válido &quot;%1&quot; en &lt;%2&gt; (línea %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Intentando analizar un nodo de tipo %1 como %2 (línea %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>contenido no válido en &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>contenido no válido en &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>falta &lt;key&gt; en &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>falta &lt;key&gt;</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>Algoritmo desconocido</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>Algoritmo desconocido: %1
Algoritmos disponibles: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>Recopilando alias</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>Sincronizando los datos de los sprites</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>Ordenando</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>Optimizando los sprites</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>La anchura de tamaño fijo entra en conflicto con la restricción de tamaño POT.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>La altura de tamaño fijo entra en conflicto con la restricción de tamaño POT.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>La restricción de tamaño POT entra en conflicto con el factor base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>La anchura fija de la textura entra en conflicto con la restricción de tamaño &quot;Múltiplo de 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>La altura fija de la textura entra en conflicto con la restricción de tamaño &quot;Múltiplo de 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>La anchura fija de la textura entra en conflicto con el tamaño de bloque de compresión (%1).</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>La altura fija de la textura entra en conflicto con el tamaño de bloque de compresión (%1).</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>La anchura de tamaño fijo entra en conflicto con las texturas alineadas a palabra.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>La anchura de tamaño fijo entra en conflicto con forzar cuadrada</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>La altura de tamaño fijo entra en conflicto con forzar cuadrada</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>La anchura fija debe ser múltiplo del factor base (%1)</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>La altura fija debe ser múltiplo del factor base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>Anchura fija de la textura: el exportador requiere que la anchura sea múltiplo de %1</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>Altura fija de la textura: el exportador requiere que la altura sea múltiplo de %1</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>El empaquetado se quedó sin memoria. Reduzca el tamaño máximo de la textura o el espaciado entre sprites.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>El espaciado entre sprites %1 es demasiado grande para el empaquetador Polygon; el máximo es %2.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>El espaciado de borde %1 es demasiado grande para el empaquetador Polygon; el máximo es %2.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>No se puede empaquetar &apos;%1&apos; (sin formas); póngase en contacto con %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>Empaquetando: intento %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>Exportador %1: el tipo de archivo %2 ya está establecido</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>No se encontró información para el tipo de datos %1</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Añada &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; a su proyecto de Unity.&lt;br&gt;Consulte &lt;a href=&apos;%2&apos;&gt;Primeros pasos con Unity&lt;/a&gt; para obtener más información.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: la anchura debe ser un entero; es: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: la anchura debe ser al menos 1; es: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: la altura debe ser un entero; es: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: la altura debe ser al menos 1; es: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>Rápido (vecino más cercano)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x (ampliación fija 2x)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x (ampliación fija 3x)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x (ampliación fija 4x)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x (ampliación fija 2x)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x (ampliación fija 2x)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>aceptar valores fraccionarios</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>Nombre de la variante</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>Filtro de sprites</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>Tamaño máx. de textura</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>Disposición idéntica</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>La escala mínima es 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>Establecer 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>La escala máxima es 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>Establecer 10</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>Ya existe una variante con este nombre</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>Variantes de escala</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;Variantes de escala&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>Forzar disposición idéntica</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>Factor común:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>genérico @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>genérico @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>genérico -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>genérico -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>carpetas: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>carpetas: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>Sin variantes de escala</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>Forzar disposición idéntica no se puede combinar con
filtros de sprites ni con recorte poligonal.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>Factor común: ERROR</translation>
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

No se pudo obtener un factor común para el&lt;br/&gt;
escalado dentro del rango de 1..64 píxeles.&lt;br/&gt;&lt;br/&gt;

Elija factores de escala que den valores&lt;br/&gt;
enteros, como por ejemplo
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Otros factores también pueden funcionar:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

Como último recurso puede permitir valores fraccionarios para&lt;br/&gt;
algunos de los factores seleccionando &lt;em&gt;aceptar valores fraccionarios&lt;/em&gt;,&lt;br/&gt;
aunque esto puede producir artefactos en los sprites.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>Factor común: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (aceptado como fracción)&lt;/td&gt;&lt;/tr&gt;</translation>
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

El factor común de la hoja de sprites es %1.&lt;br/&gt;&lt;br/&gt;

Esto significa que todos los valores que sean múltiplo de este&lt;br/&gt;
valor se pueden multiplicar por los factores de escala y dar como resultado&lt;br/&gt;
números enteros. P. ej.&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Todos los espaciados se derivarán de este valor, y los sprites &lt;br/&gt;
se rellenarán hasta un múltiplo del factor.&lt;br/&gt;&lt;br/&gt;

Si el valor es demasiado alto, puede seleccionar &lt;em&gt;aceptar valores fraccionarios&lt;/em&gt;&lt;br/&gt;
en factores de escala concretos, lo que puede producir artefactos al&lt;br/&gt;
renderizar los sprites

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>No se pudo aplicar el ajuste preestablecido</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Nombre de la variante&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;El nombre de la variante. Con más de una variante, los nombres de los archivos de datos y de textura deben contener {v}: Mosaicry escribe un conjunto de archivos por variante y sustituye {v} por el nombre de la variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;El factor por el que Mosaicry escala los sprites que solo existen en una resolución, para crear esta variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Filtro de sprites&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Coloca los sprites ya escalados en hojas distintas. Si coinciden varios filtros, gana la coincidencia más larga; un filtro vacío coincide con todos los sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Tamaño máx. de textura&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Un tamaño máximo de hoja para esta variante; sustituye al máximo de la configuración de disposición.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Permitir valores fraccionarios&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Con una disposición idéntica forzada, Mosaicry mantiene enteras todas las coordenadas de los sprites en todas las variantes; esta opción permite valores fraccionarios.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>Formato desconocido: %1
Formatos disponibles: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>Formato de exportador de datos desconocido: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>Este archivo se creó con una versión más reciente de Mosaicry (%1).&lt;br/&gt;No se puede cargar el archivo MWS.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>No se encontró en este sistema el exportador de datos con el id &quot;%1&quot;.&lt;br/&gt;Si usa un exportador personalizado, asegúrese de que la ruta de las preferencias apunte al directorio donde está guardado.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>El espaciado interior ya no es compatible; use en su lugar el espaciado entre sprites y el margen de recorte.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>¡El formato de textura ATF ya no es compatible!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>No se pudo cargar la configuración predeterminada</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;¡Use &quot;Guardar valores predeterminados&quot; para actualizar su configuración predeterminada!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>Exportador desconocido</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>El archivo %1 está vacío: no es un archivo de proyecto.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>El archivo %1 no es un archivo de proyecto o está dañado: los archivos de proyecto son documentos XML (ya no se admiten los del antiguo formato binario).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Mantener píxeles transparentes</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>Los píxeles transparentes se copian sin cambios de la textura de entrada a la de salida</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Borrar píxeles transparentes</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>Los valores de color de los píxeles transparentes se ponen a 0 (negro transparente)</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Reducir artefactos en los bordes</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>Los píxeles transparentes reciben el color del píxel opaco más cercano</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Premultiplicar alfa</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>Todos los valores de color se multiplican por los valores alfa</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Descartar canal alfa</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>Establece el canal alfa en 255 (totalmente opaco); los canales de color se conservan.</translation>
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
        <translation>sin tramado</translation>
    </message>
    <message>
        <source>Linear</source>
        <extracomment>A dither type (an adjective): colours are rounded, without dithering</extracomment>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>FloydSteinberg</source>
        <translation>FloydSteinberg</translation>
    </message>
    <message>
        <source>Floyd Steinberg, no alpha</source>
        <translation>Floyd Steinberg, sin alfa</translation>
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
        <translation>Atkinson, sin alfa</translation>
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
        <translation>PngQuant bajo</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>Solo PNG-8: tramado mínimo</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant medio</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>Solo PNG-8: tramado medio</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant alto</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>Solo PNG-8: tramado fuerte</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>Cuantización lineal</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>Cuantización perceptual</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baja calidad, rápida</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Rápida, perceptual</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Rápida, obsoleta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Alta calidad, lenta</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Lenta, perceptual</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Lenta, obsoleta</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baja calidad, rápida</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>Rápida, perceptual</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>Rápida, obsoleta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>Alta calidad, lenta</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>Lenta, perceptual</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>Lenta, obsoleta</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>Empaquetar todos los sprites en una sola textura</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>Empaquetar automáticamente en varias hojas si es necesario</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>Configurar manualmente qué sprites se empaquetan en qué hoja</translation>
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
        <translation>32 bits, 8 bits/canal, transparencia de 8 bits</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 bits, 4 bits/canal, transparencia de 4 bits</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 bits, 5 bits/canal, transparencia de 1 bit</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 bits, 5 bits/canal, transparencia de 5 bits</translation>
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
        <translation>24 bits, 8 bits/canal, sin transparencia</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 bits: 5 bits rojo, 6 bits verde, 5 bits azul, sin transparencia</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>Compresión PVRTC, 2 bits por píxel</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>Compresión PVRTC, 4 bits por píxel</translation>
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
        <translation>Compresión PVRTC2, 2 bits por píxel</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>Compresión PVRTC2, 4 bits por píxel</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>Compresión ETC1</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1, solo canal alfa</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>Compresión ETC2</translation>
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
        <translation>Comprimido con DXT1, transparencia de 1 bit</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>Comprimido con DXT5, transparencia</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>Comprimido con ASTC 4x4 (8,00 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>Comprimido con ASTC 5x4 (6,40 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>Comprimido con ASTC 5x5 (5,12 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>Comprimido con ASTC 6x5 (4,27 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>Comprimido con ASTC 6x6 (3,56 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>Comprimido con ASTC 8x5 (3,20 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>Comprimido con ASTC 8x6 (2,67 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>Comprimido con ASTC 8x8 (2,00 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>Comprimido con ASTC 10x5 (2,56 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>Comprimido con ASTC 10x6 (2,13 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>Comprimido con ASTC 10x8 (1,60 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>Comprimido con ASTC 10x10 (1,28 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>Comprimido con ASTC 12x10 (1,07 bits/píxel)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>Comprimido con ASTC 12x12 (0,89 bits/píxel)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>Comprimido con BasisUniversal ETC1S</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>Comprimido con BasisUniversal UASTC</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>Transparencia de 8 bits</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>Intensidad de 8 bits, transparencia de 8 bits</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Muy baja</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>Calidad muy baja, muy rápida</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baja calidad, rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>Calidad normal</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>Buena calidad, lenta</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>Muy buena calidad, muy lenta</translation>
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
        <translation>PNG (32 bits)</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8 (indexado)</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG (8 bits indexado)</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR (ver. 3)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>Formato de textura PowerVR, PVR versión 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>Formato de textura PowerVR, PVR versión 3, comprimido con gzip</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>Formato de textura PowerVR, PVR versión 3, comprimido con zlib, cabecera cocos2d</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>Formato de imagen JPG, compresión con pérdida, sin transparencia</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>BMP de 24 bits</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Formato de imagen Targa</translation>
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
        <translation>Formato de imagen PKM, compresión ETC1</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>Formato WebP sin pérdida / con pérdida</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture (versión 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture (versión 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture (comprimido con gzip)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>Archivo comprimido ASTC</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Archivo comprimido Basis Universal</translation>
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
        <translation>Archivo de textura</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>No se encontró en este sistema el exportador de datos con el id &quot;%1&quot;. Seleccione otro en el panel izquierdo o instale el exportador. Si usa un exportador personalizado, asegúrese de que la ruta de las preferencias apunte al directorio donde está guardado.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>Desactivar archivo de datos</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; no admite multipack automático.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>Usar multipack manual</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>Desactivar multipack</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>El formato de datos que ha elegido muestra el sistema de exportadores basado en plantillas de Mosaicry.&lt;br/&gt;&lt;br/&gt;Consulte &lt;a href=&apos;%1&apos;&gt;Crear su propio exportador para Mosaicry&lt;/a&gt; para obtener más información.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Active el alfa premultiplicado en cocos2d estableciendo&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;¡en su código fuente!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Active el alfa premultiplicado en cocos2d-x estableciendo&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;¡en su código fuente!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>Los sprites poligonales requieren cocos2d-x V3.9 o posterior.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>Desactivar animaciones</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>Las animaciones CSS no se pueden usar con multipack.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>Las animaciones CSS no se pueden usar con el recorte de sprites.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>Desactivar recorte</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Si usa el formato de textura PVR con Unity, también debe voltear la textura verticalmente (--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>Voltear textura verticalmente</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Los archivos de datos y de textura deben estar dentro de la carpeta &lt;i&gt;Assets&lt;/i&gt; de su proyecto de Unity.&lt;br/&gt;Consulte &lt;a href=&apos;%1&apos;&gt;Primeros pasos con Unity&lt;/a&gt; para obtener más información.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>El nombre %1 debe contener el siguiente marcador de posición para funcionar con las &lt;i&gt;variantes de escala&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt;: se sustituye por el nombre de la variante</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>Añadir {v}</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>El nombre %1 debe contener el siguiente marcador de posición para funcionar con multipack manual.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt;: se sustituye por el nombre de la hoja</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>Añadir -{n}</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>El nuevo exportador %1 genera un solo archivo de datos para todas las texturas de multipack. &quot;%2&quot; ya no es necesario en el nombre del archivo de datos.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>El nombre del archivo de textura debería terminar en &quot;.%1&quot;.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>Cambiar a .%1</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>La canalización de contenido de MonoGame requiere nombres base distintos para los archivos de textura y de datos.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>Añadir &quot;-texture&quot;</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>El nombre %1 debería terminar en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>La escala mínima es 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>Establecer 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>La escala máxima es 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>Establecer 10</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>La restricción de tamaño &quot;Potencia de 2&quot; entra en conflicto con el factor base %1 de sus variantes de escala. Puede desactivar las texturas POT o permitir valores fraccionarios en sus variantes de escala.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>Desactivar la restricción POT</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>Está usando variantes de escala con disposición idéntica: la configuración de textura (como el tamaño fijo o las restricciones de tamaño) se aplica siempre a la hoja de sprites sin escalar (escala 1.0).</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>El tamaño fijo entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La anchura fija entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La altura fija entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>Desactivar la restricción &apos;múltiplo de 4&apos;</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>El tamaño fijo de la textura entra en conflicto con la restricción de tamaño &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>La anchura fija de la textura entra en conflicto con la restricción de tamaño &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>La altura fija de la textura entra en conflicto con la restricción de tamaño &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>Desactivar la restricción de tamaño de bloque de compresión</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>El tamaño fijo de la textura entra en conflicto con el tamaño de bloque de compresión (%1×%2)</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>La anchura fija de la textura entra en conflicto con la anchura de bloque de compresión (%1)</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>La altura fija de la textura entra en conflicto con la altura de bloque de compresión (%1)</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>El tamaño máximo de textura para dispositivos móviles no debería superar 2048. Es posible que las texturas más grandes no se muestren en algunos dispositivos o que provoquen temblores en los sprites.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>El tamaño máximo de textura entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La anchura máxima de textura entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>La altura máxima de textura entra en conflicto con la restricción de tamaño &lt;i&gt;potencia de dos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>&quot; o &quot;.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Establecer el tamaño en %1</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Establecer la anchura en %1</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Establecer la altura en %1</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>Configuración sencilla</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>Archivos de salida</translation>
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
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Archivo de textura</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Protección de contenido</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato de textura</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado (dithering)</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Variantes de escala</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>Empaquetado</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>Tamaño máx.</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>Modo de recorte</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrusión</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>Configuración avanzada &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>Guardar datos como ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>Guardar textura como ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Elegir formato de datos</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>El tamaño máx. debe ser un entero &gt; 0</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>No se encontró ningún archivo de datos.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>Formato no compatible.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>No se pudo analizar el archivo de datos.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>Función no compatible:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>No se pudo cargar el archivo de datos.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>¡No se pudieron guardar los sprites!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>Se guardó %n sprite.</numerusform>
            <numerusform>Se guardaron %n sprites.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>Se guardó %n sprite sin su fondo.</numerusform>
            <numerusform>Se guardaron %n sprites sin su fondo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>Se guardó %n sprite; %1 no puede almacenar transparencia, se mantuvo el fondo.</numerusform>
            <numerusform>Se guardaron %n sprites; %1 no puede almacenar transparencia, se mantuvo el fondo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>El archivo define %n sprite.</numerusform>
            <numerusform>El archivo define %n sprites.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>Los rectángulos de los sprites se solapan en la hoja (¿una hoja empaquetada con polígonos?): los sprites guardados llevarán partes de sus vecinos.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Divisor de hojas de sprites&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Anchura del sprite:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Altura del sprite:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>Espaciado entre sprites:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>Espaciado de borde:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Espaciado:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>Abra primero una hoja de sprites.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>&amp;Quitar fondo sólido</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>Deduce el color de fondo a partir de las esquinas de las hojas sin transparencia y lo quita de la vista previa y de los sprites guardados (solo formatos con transparencia). En la pestaña Cuadrícula, las celdas vacías solo se omiten mientras esta opción está activada. Desactívela para conservar el fondo o para hojas de tiles opacos.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Directorio de salida:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Plantilla de nombre de sprite:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>Guardar sprites</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprites guardados.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>Guardar los sprites seleccionados</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>Esta hoja ya tiene transparencia.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>No hay nada que quitar: las esquinas de esta hoja no coinciden en un mismo color de fondo.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>Volver a la hoja</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>Seleccione sprites</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>Puntos de pivote</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>Arrastre el marcador o use las teclas de flecha (Mayús: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>Bordes 9-patch</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>Arrastre las líneas verdes.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>Punto de pivote</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>Activar puntos de pivote:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>Usar este punto de pivote para los sprites que se añadan después</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Escalado específico del sprite:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>Activar escalado 9-patch:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>Predeterminado para sprites nuevos:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: no existe el archivo o la carpeta</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>Formato de sustitución: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>Se ignora el archivo debido a --ignore-files: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>Renombrado %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>Añadiendo: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>No se pudo abrir la carpeta inteligente: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>Cargando imágenes...</translation>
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
        <translation>Modo de recorte</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Quita los píxeles transparentes alrededor de los sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ninguno&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mantiene los sprites tal como están&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quita el borde; los sprites conservan su tamaño original al usarlos&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, mantener posición&lt;/b&gt;&lt;/td&gt;&lt;td&gt;los sprites se reducen y se guarda su posición&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, posición a 0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;los sprites se reducen y su posición es 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Contorno poligonal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traza el contorno de cada sprite; lo usa el empaquetador Polygon&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;No todos los frameworks admiten todos los modos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>Margen de recorte</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Margen de recorte&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Con un margen mayor que 0 se deja un pequeño borde de píxeles transparentes alrededor de cada sprite tras el recorte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>Umbral de transparencia</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Umbral de Trim/Crop&lt;/h2&gt;&lt;p&gt;Los píxeles con un valor alfa inferior a este umbral se consideran transparentes al recortar.&lt;/p&gt;&lt;p&gt;Valores permitidos: de 1 a 255; el predeterminado es 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>Tolerancia del trazador</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tolerancia del trazador&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Con qué precisión sigue el polígono trazado el contorno del sprite.&lt;/p&gt;&lt;p&gt;Los valores altos encierran algo de área transparente y dan menos vértices; los valores bajos siguen el contorno con precisión con muchos vértices.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrusión</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrusión&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repite los píxeles del borde de cada sprite sin cambiar su tamaño.&lt;/p&gt;&lt;p&gt;Ayuda a evitar artefactos de color y líneas parpadeantes entre tiles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>Espaciado de borde</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Espaciado de borde&lt;/h2&gt;&lt;p&gt;Píxeles transparentes entre los sprites y el borde de la hoja.&lt;/p&gt;&lt;p&gt;El valor predeterminado es 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>Espaciado entre sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Espaciado entre sprites&lt;/h2&gt;&lt;p&gt;Píxeles transparentes entre los sprites; no se añaden a los sprites.&lt;/p&gt;&lt;p&gt;El valor predeterminado es 2.&lt;/p&gt;&lt;p&gt;Un valor de al menos 2 evita que el renderizado OpenGL tome píxeles de los sprites vecinos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>Divisor común</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Divisor común&lt;/h2&gt;&lt;p&gt;El tamaño de los sprites se amplía con píxeles transparentes hasta que sea divisible por este valor; 1 lo deja sin cambios. El máximo es 2048.&lt;/p&gt;&lt;p&gt;Permite obtener tamaños de sprite idénticos o una disposición idéntica entre factores de escala. También afecta al recorte (Trim y Crop).&lt;/p&gt;</translation>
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
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>Centro a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>Centro a la derecha</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Factor de escala del sprite</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Factor de escala específico del sprite</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>Absoluto:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>Punto de pivote en píxeles</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>Normalizado:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>Punto de pivote relativo al tamaño del sprite</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefinido:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>Posiciones predefinidas del punto de pivote</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>Izquierda / Arriba:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>Bordes izquierdo + superior para el escalado 9-patch</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>Derecha / Abajo:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>Bordes derecho + inferior para el escalado 9-patch</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>Activar escalado 9-patch</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Centro a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Centro a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>Mantener los píxeles transparentes</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>Quitar los píxeles transparentes, usar el tamaño original.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>Crop, posición a 0</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>Quitar los píxeles transparentes, usar el tamaño recortado, posición a 0.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>Crop, mantener posición</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>Quitar los píxeles transparentes, usar el tamaño recortado, mantener la posición.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>Contorno poligonal</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>Aproximar el contorno del sprite con un trazado poligonal.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>tamaño original</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>rotado</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>posición</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configuración del sprite</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>Exportar hoja de sprites</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % de sobredibujado, %2 triángulos/sprite</translation>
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
        <translation>Añadir hoja</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;Suelte aquí sus sprites&lt;br&gt;o carpetas&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configuración del sprite</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Renombrar hoja</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Quitar hoja</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>¿Usa un motor de juegos
o un framework web?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>Mostrar todos los frameworks (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>No, solo quiero crear hojas de sprites</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>Variable vacía antes del filtro: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>Filtro vacío en: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>Filtro desconocido: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>Etiquetas anidadas a demasiada profundidad</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>Etiqueta de variable vacía</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>Etiqueta de bloque vacía</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>Etiqueta desconocida: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>Etiqueta sin cerrar en la plantilla %1. Se esperaba una de: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>Fin inesperado de la plantilla</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>Plantillas incluidas a demasiada profundidad: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>Se rechaza el nombre de plantilla %1: solo se pueden leer archivos dentro de la carpeta del exportador</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>No se encontró la plantilla: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>No se puede leer la plantilla: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>La plantilla ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>La plantilla se incluye o se extiende a sí misma</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>Se rechaza el nombre de biblioteca %1</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>La etiqueta %1 necesita &apos;as name&apos; al final</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>La etiqueta %1 admite %2 textos entre comillas%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> y un número</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>Etiqueta %1: %2 no es un texto entre comillas</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>El nodo de script de la biblioteca %1 no tiene función de renderizado</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>No se puede leer la biblioteca de scripts %1: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>La biblioteca de scripts %1 es demasiado grande</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>El script %1 se llama a sí mismo a demasiada profundidad</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>El script %1 se ejecutó durante más de %2 ms y se detuvo</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>Biblioteca de scripts %1: %2 (línea de script %3)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>Las sentencias &apos;for&apos; deben usar la forma &apos;for x in y&apos;: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>La etiqueta &apos;for&apos; recibió un argumento no válido: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>Falta la condición en la etiqueta if</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>&apos;%1&apos; sin usar al final de la expresión if</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>Fin inesperado de la expresión en la etiqueta if</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>No se esperaba &apos;%1&apos; en esta posición de la etiqueta if</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 admite dos argumentos</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>El formato esperado de %1 es &apos;value as name&apos; o &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>El argumento de autoescape debe ser &apos;on&apos; u &apos;off&apos;</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>La etiqueta &apos;cycle&apos; requiere al menos un argumento</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>El cycle con nombre &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>La sentencia &apos;firstof&apos; requiere al menos un argumento</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>La etiqueta now admite un argumento de formato entre comillas</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>Argumento de templatetag no válido; debe ser uno de: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio admite tres argumentos</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>La sintaxis de regroup es &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>Error: la etiqueta include admite un solo argumento</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>La etiqueta block admite un argumento</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 no cierra el bloque %2</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>Error: la etiqueta extends admite un solo argumento</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>La etiqueta extends solo puede estar al principio de la plantilla</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>No se encontró la biblioteca de plugins &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>El paso de &apos;range&apos; debe ser un número positivo, no %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>La etiqueta &apos;range&apos; requiere al menos tres argumentos</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>Argumentos no válidos para la etiqueta &apos;range&apos;</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>La etiqueta &apos;filter&apos; requiere al menos un filtro</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; no está permitido. Use la etiqueta &apos;autoescape&apos; en su lugar.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>La etiqueta &apos;media_finder&apos; requiere al menos un argumento</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>No se pudieron analizar algunos caracteres: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>No se pudo analizar el resto: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>La etiqueta l10n_money necesita al menos un argumento</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>La etiqueta l10n_money_var necesita al menos tres argumentos</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>La etiqueta l10n_filesize_var necesita al menos dos argumentos: el tamaño del archivo y el nombre con el que guardarlo</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>La etiqueta l10n_filesize necesita al menos el tamaño del archivo</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>La etiqueta with_locale toma un argumento, un nombre de configuración regional como &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>La etiqueta &apos;block&apos; con el nombre &apos;%1&apos; aparece más de una vez</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>Plantillas extendidas con demasiada profundidad: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>La etiqueta extends solo puede aparecer una vez en una plantilla</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>La etiqueta &apos;load&apos; necesita al menos un argumento</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>Las variables y los atributos no pueden empezar por guion bajo: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>La etiqueta %1 no admite argumentos</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup necesita un atributo por el que agrupar, no %1</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; Configuración básica</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>Información del exportador actualizada</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;El .mws usa el id de exportador obsoleto &lt;tt&gt;%1&lt;/tt&gt;, que ahora se convierte al nuevo id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Guarde el archivo .mws para que este mensaje informativo no vuelva a aparecer&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Elegir formato de datos</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1: guardar como ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este archivo es opcional. Se ignora si el nombre de archivo está vacío.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>Nombre de la variante de escala</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>índice de multipack, empezando por 0</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>índice de multipack, empezando por 1</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>Marcadores de posición:</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>Mapas de normales</translation>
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
        <translation>Textura</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>Guardar textura como ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>sin pérdida</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>Suelte aquí su hoja de sprites...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>o</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Abrir hoja de sprites</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>&amp;Abrir textura...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>Abrir una textura de hoja de sprites</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Divisor de hojas de sprites</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Abrir hoja de sprites</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>No se pudo leer la imagen</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry no puede leer datos de imagen de &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>Suelte aquí sus sprites&lt;br/&gt;o carpetas</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>Se añaden todos los sprites de una carpeta.&lt;br/&gt;Los cambios en la carpeta actualizan&lt;br/&gt;automáticamente su hoja de sprites.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>Mapa de normales: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>¿Usa Phaser o PixiJS? ¡Seleccione el exportador correspondiente para obtener la mejor compatibilidad!</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>Usar PixiJS</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Usar Phaser 2</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Usar Phaser &gt;=3</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>¿Usa CocosCreator? ¡Seleccione el exportador correspondiente para obtener la mejor compatibilidad!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>Usar CocosCreator</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Mantener Cocos2D-x</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>Algunos sprites son demasiado grandes para la hoja de sprites. Aumente el tamaño máximo de la textura o escale los sprites. También puede activar el recorte (Trim) para quitar la transparencia alrededor de los sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>Algunos sprites son demasiado grandes para la hoja de sprites. Aumente el tamaño máximo de la textura o escale los sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>Algunos sprites son demasiado grandes para la hoja de sprites. Cabrían si establece la extrusión en 0, pero podrían aparecer artefactos en los bordes de los sprites en su juego.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>Establecer extrusión=0</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>No todos los sprites caben en la hoja de sprites. Puede activar multipack para crear varias hojas de sprites a la vez.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>Activar multipack</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>Use el formato de textura PNG-8 para reducir el tamaño del archivo de la hoja de sprites en un %1%</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>Usar formato PNG-8</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>No se pudo cargar %n imagen: %1</numerusform>
            <numerusform>No se pudieron cargar %n imágenes: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>Imágenes ilegibles: %1</translation>
    </message>
</context>
</TS>
