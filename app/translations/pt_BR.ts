<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato de textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Formato de textura&lt;/h2&gt;&lt;p&gt;O formato de arquivo da imagem da folha de sprites. Escolha um que o seu framework consiga carregar.&lt;/p&gt;&lt;p&gt;Alguns formatos oferecem outras opções abaixo, como um formato de pixel ou um nível de qualidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Arquivo de textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Arquivo de textura&lt;/h2&gt;&lt;p&gt;O nome do arquivo da imagem da folha de sprites. Aqui ele é um caminho absoluto e é salvo relativo ao arquivo do projeto.&lt;/p&gt;&lt;p&gt;Com multipack automático, um índice só é adicionado quando mais de uma folha é gravada: uma única folha mantém o nome, várias se tornam nome-0, nome-1, ... Adicione {n} ou {n1} para numerar as folhas sempre.&lt;/p&gt;&lt;p&gt;Com multipack manual, o nome deve conter {n}, que é substituído pelo nome da folha.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Nome da variante de escala&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;índice do multipack, começando em 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;índice do multipack, começando em 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>Qualidade JPG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade JPG&lt;/h2&gt;&lt;p&gt;Qualidade da compactação jpg com perdas: 0 é a mais baixa, 100 a melhor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>Nível de otimização PNG</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Nível de otimização PNG&lt;/h2&gt;&lt;p&gt;Otimização sem perdas do arquivo PNG.&lt;/p&gt;&lt;p&gt;0 grava um arquivo de 32 ou 8 bits, dependendo do formato de textura.&lt;br/&gt;1 grava um PNG indexado (8 bits) quando a imagem pode ser convertida sem perdas.&lt;br/&gt;De 2 a 7 otimizam mais e podem ser lentos.&lt;/p&gt;&lt;p&gt;Níveis acima de 1 usam a compactação Zopfli, que gera arquivos de 5 a 10 % menores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>Qualidade WebP</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade WebP&lt;/h2&gt;&lt;p&gt;0 gera baixa qualidade e um arquivo pequeno; 100, alta qualidade e um arquivo maior. Acima de 100 a imagem é salva sem perdas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de pixel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Formato de imagem&lt;/h2&gt;&lt;p&gt;O formato de pixel do arquivo de textura.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Formato&lt;/th&gt;&lt;th&gt;Bits por pixel&lt;/th&gt;&lt;th&gt;Alfa&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;não&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;não&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;variantes RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;não&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;só RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;de 8 a 0,89&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variável&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;só alfa&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;sim&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>Qualidade PVR</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade PVR&lt;/h2&gt;&lt;p&gt;Qualidade dos codecs PVRTCI e PVRTCII: 0 é baixa qualidade e alta velocidade; 7, alta qualidade e baixa velocidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>Qualidade ASTC</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade ASTC&lt;/h2&gt;&lt;p&gt;0 é baixa qualidade e alta velocidade; 4, alta qualidade e baixa velocidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>Qualidade BasisU</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade Basis Universal&lt;/h2&gt;&lt;p&gt;0 é baixa qualidade e alta velocidade; 4, alta qualidade e baixa velocidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>Qualidade ETC1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qualidade ETC1&lt;/h2&gt;&lt;p&gt;Valores altos podem deixar a publicação lenta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>Qualidade ETC2</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>Qualidade DXT</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Qualidade DXT&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;O dithering reduz as faixas (banding) que aparecem quando o número de cores é reduzido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>Inverter textura verticalmente</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Inverter textura verticalmente&lt;/h2&gt;&lt;p&gt;Salva a textura de cabeça para baixo, para frameworks que endereçam texturas compactadas por hardware a partir do canto inferior esquerdo.&lt;/p&gt;&lt;p&gt;Aplica-se apenas aos formatos de textura de hardware: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS e PKM.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>Tratamento da transparência</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tratamento do alfa&lt;/h2&gt;&lt;p&gt;Como os valores de cor dos pixels transparentes são processados: mantidos inalterados, limpos para preto transparente, preenchidos com a cor do pixel opaco mais próximo (o que reduz artefatos nas bordas) ou pré-multiplicados pelo valor alfa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Proteção de conteúdo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Proteção de conteúdo&lt;/h2&gt;&lt;p&gt;Criptografa partes da imagem da folha de sprites. Não consome memória e quase não afeta a velocidade de carregamento.&lt;/p&gt;&lt;p&gt;Um jogo cocos2d precisa de dois arquivos substituídos para ler folhas protegidas.&lt;/p&gt;</translation>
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
        <translation>Algoritmo simples para tilemaps e atlas</translation>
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
        <translation>Ordena os valores do menor para o maior</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>Ordena os valores do maior para o menor</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>Testa todas as variantes de ordenação e usa o resultado que ocupa menos espaço</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>Ordena os sprites por nome</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>Ordena os sprites por largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>Ordena os sprites por altura</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>Ordena os sprites pela área (largura*altura)</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>Ordena os sprites pelo perímetro (largura+altura)</translation>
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
        <translation>Algoritmo de empacotamento poderoso</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>Testa todas as posições disponíveis e usa o resultado que ocupa menos espaço</translation>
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
        <translation>Reduz os valores de empacotamento em potência de 2 ao tamanho realmente usado</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>Reempacota o conteúdo, tentando usar pelo menos 90% da textura</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>Oferece o melhor empacotamento; pode demorar um pouco...</translation>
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
        <translation>Grade / Faixa</translation>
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
        <translation>POT (potência de 2)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>Potência de 2 (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>Múltiplo de 4</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>A largura e a altura da textura são múltiplos de 4</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>Tamanho do bloco de compactação</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>O tamanho da textura é múltiplo do tamanho do bloco de compactação</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>Alinhado a word</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>A largura da textura é múltiplo de 2 (para formatos de 16 bits)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>Qualquer tamanho</translation>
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
        <translation>Empacotamento rápido de muitos sprites semelhantes</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>Nenhum sprite selecionado</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>Pré-visualização da animação</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>xadrez</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>preto</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>branco</translation>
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
        <translation>mapa de normais sem textura: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>mapa de normais compatível com várias texturas: %1, associado a %2</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>Nome de variante de escala inválido &quot;%1&quot;: não pode conter um separador de caminho nem &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>Exportador desconhecido: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>O nome do arquivo %1 precisa ser definido</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>Gravando %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>Observação: o tamanho de textura %1 não é múltiplo do tamanho do bloco de compactação %2x%3. Use --size-constraints CompressionBlocksize para melhorar a compatibilidade.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>Memória insuficiente ao ler as opções e os arquivos de projeto.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>é um dispositivo ou um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>Não é possível usar %1 como arquivo de configurações: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>Exceção desconhecida na atualização dos sprites</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>Proteção de conteúdo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Proteção de conteúdo para Axmol, Cocos2d-x e Cocos2D&lt;/b&gt;
&lt;p&gt;O Mosaicry pode criptografar parcialmente suas folhas de sprites, tornando-as
inúteis para quem roubar suas imagens sem possuir a chave.&lt;/p&gt;
&lt;p&gt;Vantagens:&lt;/p&gt;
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
&lt;li&gt;Fácil de implementar (o decodificador já faz parte do código do framework)&lt;/li&gt;
&lt;li&gt;Descriptografia muito rápida&lt;/li&gt;
&lt;li&gt;Seguro (usa XXTEA com chaves de 128 bits)&lt;/li&gt;
&lt;li&gt;Nenhum uso adicional de memória&lt;/li&gt;
&lt;/ul&gt;
Mais informações aqui:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Proteção de conteúdo do Mosaicry</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>Chave de criptografia (128 bits), como 32 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>Criar nova chave</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>Limpar / Desativar</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>Salvar como chave global</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usar chave global</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>nenhum nome de arquivo especificado para o arquivo %1</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>Gravando %1</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>O nome do arquivo para multipack deve conter um marcador: {n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>O nome da folha &quot;%1&quot; não pode conter &quot;/&quot;, &quot;\&quot; nem &quot;..&quot;: ele dá nome ao arquivo de saída %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>O nome do arquivo para variantes de escala deve conter um marcador: {v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>Falha ao gravar o arquivo json %1</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>Falha ao gravar o arquivo XML %1</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>Falha ao gravar o arquivo plist %1</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>Versão de formato do Cocos2d não suportada.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>o nome da classe</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 e %2 viram ambos o identificador %3 em %4; renomeie um deles.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>sprite &quot;%1&quot;</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>animação &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>As animações &quot;%1&quot; e &quot;%2&quot; viram ambas o identificador %3 em %4; renomeie uma delas.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>Os sprites &quot;%1&quot; e &quot;%2&quot; são ambos o frame %3 da animação %4 em %5; renomeie um deles.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>uma função da classe</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>Falha ao gravar o arquivo de cabeçalho %1</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>O nome do arquivo de cabeçalho %1 não pode aparecer em uma linha #include de %2: ele contém aspas duplas ou um caractere de controle.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>Falha ao gravar o arquivo de código-fonte %1</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>A classe CSS &quot;%2&quot; do sprite %1 já é usada por outro sprite; ela é gravada como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>Falha ao gravar o arquivo css %1</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>Use &quot;Dados / Recortar nomes dos sprites&quot; para remover as extensões .png no final dos nomes dos sprites</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>Falha ao gravar o arquivo de dados %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>O nome &quot;%1&quot; não pode ser gravado em um arquivo de atlas: os leitores de atlas interpretam de outra forma um nome vazio ou que contenha &quot;:&quot; ou uma quebra de linha.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Falha ao gravar o arquivo lua %1</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>O nome do sprite &quot;%1&quot; contém um caractere que separa campos ou linhas em %2; os leitores do arquivo podem não encontrar este sprite.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Falha ao gravar o arquivo de saída gideros %1</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>Falha ao gravar o arquivo agk %1</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Falha ao gravar o arquivo de definições Slick2D %1</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>O nome da folha %1 contém um caractere que o XML não consegue representar.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>O nome do sprite %1 contém um caractere que o XML não consegue representar.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>O empacotamento de mapas de normais não é suportado para SpriteKit</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Falha ao gravar o arquivo swift %1</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>O nome %1 contém metade de um caractere (U+%2) que %3 não consegue representar.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>Falha ao inicializar o template do exportador %1: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>Memória insuficiente ao processar o modelo %1.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>Esta versão não consegue gravar o formato de dados %1.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>Arquivo de texto para json/html como hash</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>Dados JSON como hash</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>Arquivo de texto para json/html como array</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>Dados JSON como array</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Arquivo de texto para Unity(R), formato json com extensão .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>Dados JSON como hash, com extensão .txt para Unity(R)</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>Arquivo JSON para o motor V-Play</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>Dados JSON como hash para V-Play</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>Arquivo JSON para Spriter</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>Formato para UnrealEngine / Paper2d</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>Formato de folha de sprites para UnrealEngine Paper2d</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>Dados JSON como array para Phaser 2</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>Dados JSON para Phaser</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>Dados JSON como hash para Phaser 2</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>Arquivo de dados para PixiJS</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>Dados JSON para PixiJS</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>Arquivo de dados para melonJS</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>Dados JSON para melonJS</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>Arquivo JSON para Spark AR Studio</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>Array JSON para Babylon.js SpriteMap</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>Dados JSON como array para Babylon.js</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>Hash JSON para Babylon.js SpritePackedManager</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>Dados JSON como hash para Babylon.js</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>Arquivo de recursos</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>Recurso Godot 4 com sub-recursos AtlasTexture</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>JSON multiatlas do Phaser 3</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>Lista de sprites em texto simples</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>Gravar deslocamentos do recorte</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Texto de folha de sprites para Unity</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Arquivo de cabeçalho</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Arquivo de código-fonte</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>Pacote de atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Arquivo de classe Swift</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>Arquivo txt para AppGameKit</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>Arquivo json para BHive</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>Arquivo XML para CEGUI / OGRE</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Formato simples de sprites CSS para web design</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>Arquivo de folha de estilos CSS</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>Formato plist versão 3 para cocos2d-x e Axmol</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>Formato plist para CocosCreator</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>Formato plist versão 3 para cocos2d</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>Arquivo plist para cocos2d/cocos2d-x</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>Arquivo de cabeçalho</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>Arquivo de cabeçalho com definições para cocos2d-x</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Arquivo de código-fonte</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>Arquivo de código-fonte com definições para cocos2d-x</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>É necessário o cocos2d-x V3.11 ou mais recente para carregar pontos de pivô de um arquivo plist.</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>Arquivo de atlas de texturas para Flame</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>Valor inválido %2 para &lt;%3&gt;. Os valores possíveis são: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>Não é possível ler o exportador %1 com a versão &quot;%2&quot;. Versões suportadas: &quot;1.0&quot;</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>Arquivo txt para Gideros mobile</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>Arquivo de dados</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>Dados de atlas JSON para MonoGame.Extended</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>Arquivo de atlas de texturas para libGDX</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Arquivo lua para Moai</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>Somente folha de sprites (sem arquivo de dados)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>Exporta somente a folha de sprites, sem arquivo de dados</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>Arquivo de definições para Slick2D</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>Arquivo xml para Sparrow/Starling SDK</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>Arquivo XML para Sparrow/Starling SDK</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>Arquivo de atlas de texturas para Spine</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>Pacote de atlas</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>Diretório atlasc com todos os arquivos de dados e de imagem</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>Arquivo de cabeçalho</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>Arquivo de cabeçalho com definições para os sprites e animações</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>Formato plist para SpriteKit, arquivo de cabeçalho Objective-C</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Arquivo de classe Swift</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Classe Swift com métodos para criar objetos SKTexture para seus sprites e animações</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>Formato plist para SpriteKit, com arquivo de classe Swift</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>Arquivo XML simples e genérico</translation>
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
        <translation>do arquivo de textura</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do arquivo de dados</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do arquivo de cabeçalho</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do arquivo de código-fonte</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do pacote de atlas</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do arquivo de classe Swift</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>do arquivo de recursos</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>do arquivo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>Refinar tipo de framework</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>Melhorar a compatibilidade com o framework</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>Está usando um destes? Então selecione um exportador mais adequado:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>manter
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>&amp;Abrir imagem...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>Abrir uma imagem</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Falha ao carregar a imagem</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>Tamanho: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>Falha ao salvar a imagem</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Instalar ferramenta de linha de comando</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>Instalar o cliente de linha de comando permite usar o Mosaicry no terminal, em scripts ou makefiles.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>Adicione o seguinte caminho ao PATH do seu sistema:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Você pode fazer isso adicionando a seguinte linha aos seus scripts que chamam o Mosaicry:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>Chave de proteção de conteúdo</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>Falha ao descriptografar a imagem protegida.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>Informe a chave de descriptografia válida de 128 bits:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>Usar chave global</translation>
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
        <translation>Tamanho máx.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tamanho máx.&lt;/h2&gt;
&lt;p&gt;Define o tamanho máximo da textura&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>Tamanho fixo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tamanho fixo&lt;/h2&gt;
&lt;p&gt;Define um tamanho fixo para a textura. Deixe o valor vazio para que o empacotador determine o tamanho.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>Restrição de tamanho</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Restrição de tamanho&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Largura e altura são potências de 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Múltiplo de 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Largura e altura são múltiplos de 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tamanho do bloco de compactação&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Largura e altura são múltiplos do tamanho do bloco do formato de pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Alinhado a word&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cada linha da textura começa em um limite de 32 bits&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Qualquer tamanho&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sem restrição&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>Forçar quadrada</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Forçar textura quadrada&lt;/h2&gt;
&lt;p&gt;Força a textura a ter tamanho quadrado&lt;/p&gt;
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
&lt;p&gt;Grava em uma única publicação várias variantes da folha de sprites, cada uma com seu próprio fator de escala.&lt;/p&gt;&lt;p&gt;O botão de engrenagem abre o diálogo de configuração.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Escala&lt;/h2&gt;
&lt;p&gt;O fator de escala básico dos sprites, geralmente 1.&lt;/p&gt;&lt;p&gt;Use as variantes de escala para gravar folhas com vários fatores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>Modo de escala</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Modo de escala&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Suave&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escala suave&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rápido&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel mais próximo&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escala de pixel art por 2, 3 ou 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escala de pixel art Eagle por 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Escala de pixel art de alta qualidade por 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;Algoritmo&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Básico&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Coloca os sprites em linhas&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grade / Faixa&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Coloca os sprites em uma grade de células iguais ou em uma única faixa&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;O melhor empacotador de retângulos&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polígono&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Empacota os sprites pelos seus contornos poligonais&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>Heurística</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Heurística&lt;/h2&gt;
&lt;p&gt;A regra pela qual o MaxRects posiciona cada sprite. &quot;Melhor&quot; testa todas e mantém o resultado que ocupa menos espaço.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ordenar por&lt;/h2&gt;
&lt;p&gt;A ordem dos sprites antes de serem posicionados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sentido da ordem</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sentido da ordem&lt;/h2&gt;
&lt;p&gt;A ordem dos sprites antes de serem posicionados: crescente ou decrescente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Empacotamento</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empacotamento&lt;/h2&gt;
&lt;p&gt;Quanto tempo dura a busca pela menor folha com as restrições de tamanho NPOT e Livre:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Rápido&lt;/b&gt;, &lt;b&gt;Bom&lt;/b&gt; ou &lt;b&gt;Melhor&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Alinhar à grade</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Alinhar à grade&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Posiciona os cantos superiores esquerdos dos sprites sem recorte em coordenadas da folha divisíveis por este valor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>Empacotador antigo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empacotador antigo&lt;/h2&gt;
&lt;p&gt;Empacota com o empacotador Polygon de versões anteriores, para que um projeto antigo mantenha seu layout.&lt;/p&gt;&lt;p&gt;Desmarcado, usa o novo empacotador, mais rápido, e o layout muda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>Multipack</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Grava várias folhas e arquivos de dados quando os sprites não cabem em uma só.&lt;/p&gt;&lt;p&gt;Os nomes das folhas só recebem um índice quando mais de uma folha é gravada (nome-0, nome-1, ...); as tags {n} (a partir de 0) e {n1} (a partir de 1) sempre numeram as folhas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>Permitir rotação</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Permitir rotação&lt;/h2&gt;
&lt;p&gt;Gira os sprites em 90 graus onde eles se encaixam melhor. O sentido, horário ou anti-horário, vem do formato de dados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>Detectar sprites idênticos</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alias automático&lt;/h2&gt;
&lt;p&gt;Sprites idênticos são armazenados uma só vez na folha, mas listados todas as vezes no arquivo de dados.&lt;/p&gt;&lt;p&gt;Sprites com alias são marcados com o ícone de pilha.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LibGDXFiltering_Filtering</name>
    <message>
        <source>Nearest</source>
        <extracomment>A texture filter of libGDX: nearest pixel</extracomment>
        <translation>Mais próximo</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>Salvar padrões</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>Salvar as configurações atuais como valores padrão</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>Publicar folha de sprites</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>Publicar a folha de sprites atual</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>Forçar publicação da folha de sprites</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>Força a publicação da folha de sprites atual</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>Adicionar sprites...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>Adicionar um novo sprite à folha</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>Adicionar pasta inteligente...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>Adicionar uma pasta que contém sprites</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>Remover sprites</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>Remover os sprites selecionados da folha de sprites</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>Visualizador PVR...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>Visualizador PVR</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>Dividir folha...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>Divisor de texturas</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configurações do sprite</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>Pontos de pivô, escala dos sprites</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>Pré-visualizar anim.</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>Pré-visualizar animações</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>O formato de dados &apos;%1&apos; não está disponível. Escolha outro formato de dados.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>O formato de dados &apos;%1&apos; não consegue gravar arquivos de dados.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>Salvar as configurações atuais como padrão?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>Todo projeto novo começará com estes valores.&lt;br&gt;&lt;br&gt;Você pode restaurar os padrões de fábrica usando &lt;i&gt;Redefinir configurações padrão da folha de sprites&lt;/i&gt; nas Preferências.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>Todos os formatos (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selecione um ou mais arquivos para abrir</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>Abrir pasta de sprites</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite não cabe</numerusform>
            <numerusform>%n sprites não cabem</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>Textura vazia</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n folha</numerusform>
            <numerusform>%n folhas</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;O sprite %7 de %1x%2 não cabe na textura %3x%4 com extrusão %5 e espaçamento da borda %6.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;Nem todos os sprites couberam na textura:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;aumentar o tamanho da textura&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;reduzir o número de sprites&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;ativar multipack&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reduzir o espaçamento da borda, atualmente %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reduzir o espaçamento entre sprites, atualmente %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;reduzir a extrusão, atualmente %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>Variante %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>Não foi possível carregar %n imagem</numerusform>
            <numerusform>Não foi possível carregar %n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>outras variantes têm problemas</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>Instalar ferramenta de linha de comando</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>Instalar o cliente de linha de comando</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>Erro do exportador</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>Falha ao carregar exportador(es):&lt;br/&gt;&lt;br/&gt;%1</translation>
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
        <translation>Selecionar formato</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>Converter formato</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;Selecionar formato do arquivo de dados&lt;/b&gt;&lt;small&gt;&lt;p&gt;O arquivo de dados é um arquivo de texto que contém as coordenadas dos sprites dentro da folha.&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>Mapa de normais</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>Empacotar com o mesmo layout</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Empacotar com o mesmo layout&lt;/h2&gt;
&lt;p&gt;As imagens dos sprites e seus mapas de normais correspondentes são empacotados em folhas de sprites separadas, usando o mesmo layout.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>Detecção automática</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Detectar mapas de normais automaticamente&lt;/h2&gt;&lt;p&gt;Uma heurística descobre quais imagens são mapas de normais.&lt;/p&gt;&lt;p&gt;Quando ela falhar, desative esta opção e marque os mapas de normais com o filtro de caminho ou o sufixo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>Filtro de caminho</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtro de caminho&lt;/h2&gt;&lt;p&gt;Com a detecção automática desativada, toda imagem cujo caminho de arquivo contenha este texto é um mapa de normais.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>Sufixo do mapa de normais</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sufixo do mapa de normais&lt;/h2&gt;&lt;p&gt;Com o sufixo &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; é um sprite e &lt;tt&gt;sprite_n.png&lt;/tt&gt; o seu mapa de normais.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>Arquivo da folha de sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Arquivo da folha de sprites&lt;/h2&gt;&lt;p&gt;O nome do arquivo da folha de mapas de normais.&lt;/p&gt;&lt;p&gt;Ela usa o layout da folha principal, então nenhum arquivo de dados extra é gravado.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 e %2 indicam o mesmo arquivo: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 indica o mesmo arquivo para duas variantes de escala: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 indica o mesmo arquivo para duas folhas de sprites: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>Arquivo de textura</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>Arquivo da folha de mapas de normais</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>o diário da publicação</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>Formato de dados</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Formato de dados&lt;/h2&gt;
&lt;p&gt;Escolha o formato de dados suportado pelo seu framework de jogos / web&lt;/p&gt;
&lt;p&gt;Você pode criar seu próprio exportador de dados caso o seu framework favorito ainda não seja suportado.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>Recortar nomes dos sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Recortar nomes dos sprites&lt;/h2&gt;
&lt;p&gt;Remove as extensões de arquivo de imagem dos nomes dos sprites, ex.: .png, .tga, ....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>Prefixar nome da pasta</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Prefixar nome da pasta inteligente&lt;/h2&gt;
&lt;p&gt;Adiciona o nome da pasta inteligente no início do nome do sprite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>Detectar animações automaticamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Detectar animações automaticamente&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites que terminam com um número (ex.: walk_001, walk_002, ...) serão agrupados como animação no arquivo de dados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>Cache busting</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ativar cache busting&lt;/h2&gt;
&lt;p&gt;Acrescenta um hash curto (ex.: &lt;tt&gt;?v=abc123&lt;/tt&gt;) ao nome do arquivo de textura gravado no arquivo de dados. Os navegadores recarregarão a textura sempre que o conteúdo dela mudar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>Caminho da textura</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Caminho da textura&lt;/h2&gt;
&lt;p&gt;Este valor pode ser usado para adicionar um caminho antes do nome do arquivo da textura no arquivo de dados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>Filtragem</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Filtragem&lt;/h2&gt;
&lt;p&gt;Define os valores de filtragem no exportador LibGDX.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>Falha ao otimizar o espaço livre: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>Falha ao otimizar o espaço livre com um erro desconhecido.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>Duração do empacotamento: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>Melhor resultado: %1x%2. Otimizando...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>Otimizando o espaço livre</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>Exportador desconhecido</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>Exceção desconhecida capturada; informe a </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX deve ser &gt;= 1</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY deve ser &gt;= 1</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>Forçar layout idêntico não é suportado ao usar recorte poligonal</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>A tolerância do traçador não pode ser negativa; valor atual: %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>Verificando arquivos modificados</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>Os arquivos de entrada têm o mesmo conteúdo; nada a fazer</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>Calculando o layout</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>Calculando o layout para %1</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>Os arquivos de saída são mais recentes que os arquivos de entrada; nada a fazer</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>Exportador desconhecido %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>Nenhuma folha de sprites gravada</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>Nenhum nome de arquivo definido.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>As saídas de uma publicação interrompida foram recuperadas</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>Os nomes de arquivo das folhas de sprites mudaram: %1 não é mais gravado.
Verifique os novos nomes dos arquivos de saída e atualize qualquer código, cena ou script que faça referência aos antigos.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>Alguns sprites são grandes demais para uma textura de %1x%2, extrusão %3, espaçamento da borda %4:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>Formas de corrigir isso:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - aumente o tamanho da textura, no mínimo %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - diminua o espaçamento da borda, atualmente %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - diminua a extrusão, atualmente %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>Não há espaço para empacotar os seguintes sprites:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - aumente o tamanho da textura, atualmente %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - reduza o número de sprites</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - ative o multipack</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - diminua o espaçamento entre sprites, atualmente %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>A folha de sprites resultante para a variante &apos;%3&apos; tem %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>A folha de sprites resultante tem %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>Folhas de sprites resultantes para a variante &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>Folhas de sprites resultantes:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>A folha de sprites resultante para a variante &apos;%1&apos; está vazia</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>A folha de sprites resultante está vazia</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n sprite não cabe</numerusform>
            <numerusform>%n sprites não cabem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n sprite não pode ser empacotado na folha de sprites</numerusform>
            <numerusform>%n sprites não podem ser empacotados na folha de sprites</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>Memória insuficiente ao ler as pastas de sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>Memória insuficiente ao carregar os sprites.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>Memória insuficiente ao preparar os sprites.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>Memória insuficiente ao gravar as folhas e os arquivos de dados.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>Memória insuficiente ao empacotar os sprites.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>Memória insuficiente ao carregar %1.</translation>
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
        <translation>Enviado esteja a coleta de dados ativada ou não, sem nenhum identificador: a verificação de atualizações envia a versão do programa, se atualizações beta são desejadas, o sistema operacional e sua versão e o idioma da interface; os itens de ajuda do nosso site são obtidos com a versão do programa, o formato de dados (somente para formatos que acompanham o programa), o idioma da interface e a versão do feed.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>Seu identificador de usuário aleatório: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>Dê suporte ao seu próprio formato de dados adicionando um exportador personalizado.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>Reinicie o Mosaicry após alterar o diretório de exportadores.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>Diretório de exportadores personalizados:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>Cores da grade:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(é necessário reiniciar o Mosaicry)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>Fechar automaticamente o diálogo de publicação</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interface do usuário</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>Avisos globais ignorados:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Configurações padrão da folha de sprites:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>Todas as configurações do aplicativo:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>Redefinir configuração</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Atualizações do Mosaicry&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>Incluir atualizações beta (sempre ativado em versões beta)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>Ativar coleta de dados</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>Atualizações &amp;&amp; privacidade</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>Reinicie o aplicativo para aplicar o novo idioma.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>Redefinir os padrões salvos?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>Deseja realmente redefinir seus valores padrão salvos para as configurações de fábrica?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Deseja redefinir o Mosaicry?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>O Mosaicry será fechado e todas as alterações não salvas serão perdidas!</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>Tipos de arquivo não suportados.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>Tipos de arquivo não suportados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>%n arquivo ignorado!</numerusform>
            <numerusform>%n arquivos ignorados!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>Não é possível remover os itens</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>Os itens a seguir estão dentro de uma pasta inteligente e não podem ser removidos.
Se quiser removê-los, você pode movê-los no sistema de arquivos ou remover a pasta inteligente da folha.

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
        <translation>ocultar avisos</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>fechar o diálogo automaticamente em caso de sucesso</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>Aguardando ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>Processando ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>Falha na publicação: nenhum arquivo foi gravado.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>Formato de imagem</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>Já existe um mapa de normais com este nome</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>Nome de sprite já em uso</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>Falha ao carregar a imagem: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>Não é possível obter um fator base para o layout idêntico. Ajuste os fatores de escala ou permita frações em alguns deles</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>Posiciona os sprites em uma grade regular; o maior sprite determina o tamanho da célula</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>A opção --%1 (%2) foi omitida: outra opção já tem esse nome.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>A opção --%1 requer um valor</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>Valor inválido para --%1: %2; é necessário %3 maior ou igual a %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>Valor inválido para --%1: %2; é necessário %3 menor ou igual a %4</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>Valor inválido para --%1: %2; é necessário %3</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número inteiro</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número inteiro sem sinal</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>número de ponto flutuante</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>Valor inválido para --%1: &apos;%2&apos;; são necessárias coordenadas x,y</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>Valor de cor inválido especificado para --%1.
Use 3 pares de dígitos hexadecimais (0-9, a-f); cada par representa um canal de cor
na ordem vermelho, verde, azul. Ex.: ff0000 = vermelho, ffffff = branco, 000000 = preto</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation não está disponível para o formato &quot;%1&quot;: o formato não suporta sprites rotacionados.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>O formato de textura ATF não é mais suportado!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>Não é possível deduzir o formato interno ppm. Use --texture-format (ppm_ascii|ppm_binary)</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>Formato desconhecido: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd não é mais suportado; use a opção --variant.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant está obsoleto; use a opção --variant.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension está obsoleto. Use {v} como marcador nos nomes de arquivo.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: o valor deve conter pelo menos &lt;scale&gt;:&lt;extension&gt;; valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: o primeiro valor deve ser um valor de ponto flutuante (escala); valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: a escala deve estar entre 0.01 e 10.0; valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: largura especificada, mas altura ausente</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: o valor deve ser &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]]; valor atual: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: a variável de ambiente %1 não está definida</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>Níveis de otimização para --png-opt-level: [0..7], onde 0=desligado, 7=extremo, 2=padrão</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>O formato de saída pkm só é suportado com ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (o atual é %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 não é mais suportado; use --pixel-format RGB565.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 não é mais suportado; use --pixel-format RGBA4444.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>Tipo de dithering não permitido para este formato de pixel. Use um destes: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr está obsoleto. Use --flip-y.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y não tem efeito para o formato de textura &apos;%1&apos;; somente formatos de textura de hardware (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) são invertidos.</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>A chave de ContentProtection deve ter 128 bits: 32 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>A chave de ContentProtection deve ter 128 bits: 32 dígitos hexadecimais [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>No momento, ContentProtection só é suportado para .pvr.ccz</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; está obsoleto. Use &quot;--data &lt;filename&gt; --format cocos2d&quot;.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>Especifique um arquivo de saída ou use --texture-format</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>A extensão do arquivo de saída &apos;%1&apos; não corresponde a &apos;%2&apos; (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>Não é possível gravar %1 como valor do enum %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 não é um elemento do enum TextureFormat. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 não é um elemento do enum OutputFormat. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum DxtCompressionMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum JpegXrColorMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 não é um elemento do enum PvrCompressionQuality. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 não é um elemento do enum Etc1CompressionQuality. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 não é um elemento do enum Etc2CompressionQuality. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 não é um elemento do enum DitherType. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 não é um elemento do enum AlphaHandling. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum MultiPackMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum TrimMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 não é um elemento do enum PivotPoint. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 não é um elemento do enum AlgorithmId. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum AlgorithmFreeSizeMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 não é um elemento do enum SizeConstraints. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 não é um elemento do enum Heuristic. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 não é um elemento do enum SortBy. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 não é um elemento do enum Order. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 não é um elemento do enum Filtering. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 não é um elemento do enum ScaleMode. Os valores possíveis são %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>Número inválido &quot;%1&quot; em &lt;%2&gt; (linha %3)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>Tentando analisar um nó do tipo %1 como %2 (linha %3)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>conteúdo inválido em &lt;point_f&gt;</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>conteúdo inválido em &lt;rect&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;key&gt; ausente em &lt;QSize&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; ausente</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>Algoritmo desconhecido</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>Algoritmo desconhecido: %1
Algoritmos disponíveis: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>Coletando aliases</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>Sincronizando os dados dos sprites</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>Ordenando</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>Otimizando os sprites</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>A largura de tamanho fixo conflita com a restrição de tamanho POT.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>A altura de tamanho fixo conflita com a restrição de tamanho POT.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>A restrição de tamanho POT conflita com o fator base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>A largura fixa da textura conflita com a restrição de tamanho &quot;Múltiplo de 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>A altura fixa da textura conflita com a restrição de tamanho &quot;Múltiplo de 4&quot;.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>A largura fixa da textura conflita com o tamanho do bloco de compactação (%1).</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>A altura fixa da textura conflita com o tamanho do bloco de compactação (%1).</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>A largura de tamanho fixo conflita com texturas alinhadas a word.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>A largura de tamanho fixo conflita com forçar quadrada</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>A altura de tamanho fixo conflita com forçar quadrada</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>A largura fixa deve ser múltiplo do fator base (%1)</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>A altura fixa deve ser múltiplo do fator base (%1)</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>Largura fixa da textura: o exportador exige que a largura seja múltiplo de %1</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>Altura fixa da textura: o exportador exige que a altura seja múltiplo de %1</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>O empacotamento ficou sem memória. Reduza o tamanho máximo da textura ou o espaçamento entre sprites.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>O espaçamento entre sprites %1 é grande demais para o empacotador Polygon; o máximo é %2.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>O espaçamento da borda %1 é grande demais para o empacotador Polygon; o máximo é %2.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>Não é possível empacotar &apos;%1&apos; (sem formas); entre em contato com %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>Empacotando: tentativa %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>Exportador %1: tipo de arquivo %2 já definido</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>Nenhuma informação encontrada para o tipo de dados %1</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Adicione o &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; ao seu projeto Unity.&lt;br&gt;Consulte &lt;a href=&apos;%2&apos;&gt;Primeiros passos com Unity&lt;/a&gt; para mais informações.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: a largura deve ser um inteiro; valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: a largura deve ser no mínimo 1; valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: a altura deve ser um inteiro; valor atual: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: a altura deve ser no mínimo 1; valor atual: %1</translation>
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
        <translation>Rápido (vizinho mais próximo)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x (ampliação fixa de 2x)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x (ampliação fixa de 3x)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x (ampliação fixa de 4x)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x (ampliação fixa de 2x)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x (ampliação fixa de 2x)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>aceitar valores fracionários</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>Nome da variante</translation>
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
        <translation>Tamanho máx. da textura</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>Layout idêntico</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>A escala mínima é 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>Definir 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>A escala máxima é 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>Definir 10</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>Já existe uma variante com este nome</translation>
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
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>Forçar layout idêntico</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>Fator comum:</translation>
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
        <translation>pastas: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>pastas: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>Nenhuma variante de escala</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>Forçar layout idêntico não pode ser usado em combinação com
filtros de sprites ou recorte poligonal.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>Fator comum: ERRO</translation>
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

Não foi possível obter um fator comum para a&lt;br/&gt;
escala dentro do intervalo de 1..64 pixels.&lt;br/&gt;&lt;br/&gt;

Escolha fatores de escala que gerem valores&lt;br/&gt;
inteiros, como por exemplo
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

Outros fatores também podem funcionar:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

Como último recurso, você pode permitir valores fracionários para&lt;br/&gt;
alguns dos fatores selecionando &lt;em&gt;aceitar valores fracionários&lt;/em&gt;,&lt;br/&gt;
mas isso pode causar artefatos nos sprites.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>Fator comum: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (aceito como fração)&lt;/td&gt;&lt;/tr&gt;</translation>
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

O fator comum da folha de sprites é %1.&lt;br/&gt;&lt;br/&gt;

Isso significa que todos os valores múltiplos deste&lt;br/&gt;
valor podem ser multiplicados pelos fatores de escala resultando&lt;br/&gt;
em números inteiros. Ex.:&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

Todos os espaçamentos também serão derivados deste valor, e os sprites &lt;br/&gt;
serão preenchidos até um múltiplo do fator.&lt;br/&gt;&lt;br/&gt;

Se o valor for alto demais, você pode selecionar &lt;em&gt;aceitar valores fracionários&lt;/em&gt;&lt;br/&gt;
em fatores de escala individuais, o que pode causar artefatos ao&lt;br/&gt;
renderizar os sprites

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>Falha ao aplicar a predefinição</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Nome da variante&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;O nome da variante. Com mais de uma variante, os nomes dos arquivos de dados e de textura devem conter {v}: o Mosaicry grava um conjunto de arquivos por variante e substitui {v} pelo nome da variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;O fator pelo qual o Mosaicry escala os sprites que existem em apenas uma resolução, para criar esta variante.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Filtro de sprites&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Coloca sprites já escalados em folhas diferentes. Com vários filtros correspondentes, vence a correspondência mais longa; um filtro vazio corresponde a todos os sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Tamanho máx. da textura&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Um tamanho máximo de folha para esta variante; ele substitui o máximo das configurações de layout.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Permitir valores fracionários&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Com um layout idêntico forçado, o Mosaicry mantém todas as coordenadas dos sprites inteiras em todas as variantes; esta opção permite valores fracionários.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>Formato desconhecido: %1
Formatos disponíveis: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>Formato de exportador de dados desconhecido: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>Este arquivo foi criado com uma versão mais recente do Mosaicry (%1).&lt;br/&gt;Não é possível carregar o arquivo MWS.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>Não é possível salvar %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>Não é possível abrir o arquivo %1 para leitura: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>O exportador de dados com o id &quot;%1&quot; não foi encontrado neste sistema.&lt;br/&gt;Se você usa um exportador personalizado, verifique se o caminho nas preferências aponta para o diretório onde ele está armazenado.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>O espaçamento interno não é mais suportado; use o espaçamento entre sprites e a margem de recorte!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>O formato de textura ATF não é mais suportado!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>Falha ao carregar as configurações padrão</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;Use &quot;Salvar padrões&quot; para atualizar suas configurações padrão!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>Exportador desconhecido</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>O arquivo %1 está vazio: não é um arquivo de projeto.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>O arquivo %1 não é um arquivo de projeto ou está danificado: arquivos de projeto são documentos XML (arquivos de projeto no antigo formato binário não são mais suportados).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Manter pixels transparentes</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>Os pixels transparentes são copiados da textura de entrada para a de saída sem nenhuma alteração</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Limpar pixels transparentes</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>Os valores de cor dos pixels transparentes são definidos como 0 (preto transparente)</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Reduzir artefatos nas bordas</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>Os pixels transparentes recebem a cor do pixel opaco mais próximo</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Pré-multiplicar alfa</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>Todos os valores de cor são multiplicados pelos valores alfa</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>Descartar canal alfa</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>Define o canal alfa como 255 (totalmente opaco); os canais de cor são preservados.</translation>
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
        <translation>sem dithering</translation>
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
        <translation>Floyd Steinberg, sem alfa</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd Steinberg, com alfa</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson, sem alfa</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson, com alfa</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant baixo</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>Somente PNG-8: dithering mínimo</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant médio</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>Somente PNG-8: dithering médio</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant alto</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>Somente PNG-8: dithering forte</translation>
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
        <translation>Quantização linear</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>Quantização perceptual</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baixa qualidade, rápida</translation>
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
        <translation>Alta qualidade, lenta</translation>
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
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baixa qualidade, rápida</translation>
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
        <translation>Alta qualidade, lenta</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>Empacota todos os sprites em uma única textura</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>Empacota automaticamente em várias folhas, se necessário</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>Configura manualmente quais sprites são empacotados em qual folha</translation>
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
        <translation>32 bits, 8 bits/canal, transparência de 8 bits</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 bits, 4 bits/canal, transparência de 4 bits</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 bits, 5 bits/canal, transparência de 1 bit</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 bits, 5 bits/canal, transparência de 5 bits</translation>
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
        <translation>24 bits, 8 bits/canal, sem transparência</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 bits: 5 bits vermelho, 6 bits verde, 5 bits azul, sem transparência</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>Compactação PVRTC, 2 bits por pixel</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>Compactação PVRTC, 4 bits por pixel</translation>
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
        <translation>Compactação PVRTC2, 2 bits por pixel</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>Compactação PVRTC2, 4 bits por pixel</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>Compactação ETC1</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1, somente canal alfa</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>Compactação ETC2</translation>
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
        <translation>Compactado com DXT1, transparência de 1 bit</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>Compactado com DXT5, transparência</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>Compactado com ASTC 4x4 (8,00 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>Compactado com ASTC 5x4 (6,40 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>Compactado com ASTC 5x5 (5,12 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>Compactado com ASTC 6x5 (4,27 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>Compactado com ASTC 6x6 (3,56 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>Compactado com ASTC 8x5 (3,20 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>Compactado com ASTC 8x6 (2,67 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>Compactado com ASTC 8x8 (2,00 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>Compactado com ASTC 10x5 (2,56 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>Compactado com ASTC 10x6 (2,13 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>Compactado com ASTC 10x8 (1,60 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>Compactado com ASTC 10x10 (1,28 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>Compactado com ASTC 12x10 (1,07 bits/pixel)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>Compactado com ASTC 12x12 (0,89 bits/pixel)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>Compactado com BasisUniversal ETC1S</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>Compactado com BasisUniversal UASTC</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>Transparência de 8 bits</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>Intensidade de 8 bits, transparência de 8 bits</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Muito baixa</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>Qualidade muito baixa, muito rápida</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>Baixa qualidade, rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>Qualidade normal</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>Boa qualidade, lenta</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>Qualidade muito boa, muito lenta</translation>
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
        <translation>Formato de textura PowerVR, PVR versão 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>Formato de textura PowerVR, PVR versão 3, compactado com gzip</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>Formato de textura PowerVR, PVR versão 3, compactado com zlib, cabeçalho cocos2d</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>Formato de imagem JPG, compactação com perdas, sem transparência</translation>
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
        <translation>Formato de imagem Targa</translation>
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
        <translation>Formato de imagem PKM, compactação ETC1</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>Formato WebP sem perdas / com perdas</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture (versão 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture (versão 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture (compactado com gzip)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>Arquivo compactado ASTC</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Arquivo compactado Basis Universal</translation>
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
        <translation>Arquivo de textura</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>O exportador de dados com o id &quot;%1&quot; não foi encontrado neste sistema. Selecione outro no painel esquerdo ou instale o exportador. Se você usa um exportador personalizado, verifique se o caminho nas preferências aponta para o diretório onde ele está armazenado.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>Desativar arquivo de dados</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; não suporta multipack automático.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>Usar multipack manual</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>Desativar multipack</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>O formato de dados escolhido demonstra o sistema de exportadores baseado em templates do Mosaicry.&lt;br/&gt;&lt;br/&gt;Consulte &lt;a href=&apos;%1&apos;&gt;Crie seu próprio exportador para o Mosaicry&lt;/a&gt; para mais informações.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Ative o alfa pré-multiplicado no cocos2d definindo&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;no seu código-fonte!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>Ative o alfa pré-multiplicado no cocos2d-x definindo&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;no seu código-fonte!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>Sprites poligonais exigem cocos2d-x V3.9 ou mais recente.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>Desativar animações</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>Animações CSS não podem ser usadas com multipack.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>Animações CSS não podem ser usadas com recorte de sprites.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>Desativar recorte</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Ao usar o formato de textura PVR com Unity, você também deve inverter a textura verticalmente (--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>Inverter textura verticalmente</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Os arquivos de dados e de textura devem estar dentro da pasta &lt;i&gt;Assets&lt;/i&gt; do seu projeto Unity.&lt;br/&gt;Consulte &lt;a href=&apos;%1&apos;&gt;Primeiros passos com Unity&lt;/a&gt; para mais informações.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>O nome %1 deve conter o seguinte marcador para funcionar com as &lt;i&gt;variantes de escala&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - substituído pelo nome da variante</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>Acrescentar {v}</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>O nome %1 deve conter o seguinte marcador para funcionar com multipack manual.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - substituído pelo nome da folha</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>Acrescentar -{n}</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>O novo exportador %1 gera apenas um arquivo de dados para todas as texturas do multipack. &quot;%2&quot; não é mais necessário no nome do arquivo de dados.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>O nome do arquivo de textura deveria terminar com &quot;.%1&quot;.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>Alterar para .%1</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>O content pipeline do MonoGame exige nomes base diferentes para os arquivos de textura e de dados.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>Acrescentar &quot;-texture&quot;</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>O nome %1 deveria terminar com &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>A escala mínima é 0,01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>Definir 0,01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>A escala máxima é 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>Definir 10</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>A restrição de tamanho &quot;Potência de 2&quot; conflita com o fator base %1 das suas variantes de escala. Você pode desativar as texturas POT ou permitir valores fracionários nas suas variantes de escala.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>Desativar restrição POT</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>Você está usando variantes de escala com layout idêntico: as configurações de textura (como tamanho fixo e restrições de tamanho) são sempre aplicadas à folha de sprites sem escala (escala 1.0).</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>O tamanho fixo conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>A largura fixa conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>A altura fixa conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>Desativar restrição &apos;múltiplo de 4&apos;</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>O tamanho fixo da textura conflita com a restrição de tamanho &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>A largura fixa da textura conflita com a restrição de tamanho &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>A altura fixa da textura conflita com a restrição de tamanho &lt;i&gt;&apos;múltiplo de 4&apos;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>Desativar restrição de tamanho do bloco de compactação</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>O tamanho fixo da textura conflita com o tamanho do bloco de compactação (%1×%2)</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>A largura fixa da textura conflita com a largura do bloco de compactação (%1)</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>A altura fixa da textura conflita com a altura do bloco de compactação (%1)</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>O tamanho máximo de textura para dispositivos móveis não deveria passar de 2048. Texturas maiores podem não ser exibidas em alguns dispositivos ou causar tremulação nos sprites.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>O tamanho máximo da textura conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>A largura máxima da textura conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>A altura máxima da textura conflita com a restrição de tamanho &lt;i&gt;potência de dois&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>&quot; ou &quot;.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Definir o tamanho como %1</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Definir a largura como %1</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>Definir a altura como %1</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>Configurações simples</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>Arquivos de saída</translation>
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
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>Arquivo de textura</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>Proteção de conteúdo</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de imagem</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>Formato de textura</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>Formato de pixel</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>Variantes de escala</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>Empacotamento</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>Tamanho máx.</translation>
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
        <translation>Extrusão</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>Configurações avançadas &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>Salvar dados como ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>Salvar textura como ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Escolher formato de dados</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>O tamanho máx. deve ser um inteiro &gt; 0</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>Nenhum arquivo de dados encontrado.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>Formato não suportado.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>Falha ao analisar o arquivo de dados.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>Recurso não suportado:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>Falha ao carregar o arquivo de dados.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>Falha ao salvar os sprites!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>%n sprite salvo.</numerusform>
            <numerusform>%n sprites salvos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>%n sprite salvo sem o fundo.</numerusform>
            <numerusform>%n sprites salvos sem o fundo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>%n sprite salvo; %1 não consegue armazenar transparência, o fundo foi mantido.</numerusform>
            <numerusform>%n sprites salvos; %1 não consegue armazenar transparência, o fundo foi mantido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>O arquivo define %n sprite.</numerusform>
            <numerusform>O arquivo define %n sprites.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>Os retângulos dos sprites se sobrepõem na folha (uma folha empacotada com polígonos?): os sprites salvos levarão partes dos vizinhos.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Divisor de folhas de sprites&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Largura do sprite:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Altura do sprite:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>Espaçamento entre sprites:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>Espaçamento da borda:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Espaçamento:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>Abra uma folha de sprites primeiro.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>Retangular</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>Arquivo de dados</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>&amp;Remover fundo sólido</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>Deduz a cor de fundo a partir dos cantos das folhas sem transparência e a remove da pré-visualização e dos sprites salvos (somente formatos com transparência). Na aba Grade, as células vazias só são ignoradas enquanto esta opção estiver ativada. Desative para manter o fundo ou para folhas de tiles opacos.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Diretório de saída:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Template de nome dos sprites:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>Salvar sprites</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprites salvos.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>Salvar sprites selecionados</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>Esta folha já tem transparência.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>Nada a remover: os cantos desta folha não concordam em uma única cor de fundo.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>Voltar para a folha</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>Selecione sprites</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>Pontos de pivô</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>Arraste o marcador ou use as teclas de seta (Shift: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>Bordas 9-patch</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>Arraste as linhas verdes.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>Ponto de pivô</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>Ativar pontos de pivô:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>Usar este ponto de pivô para sprites adicionados depois</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Escala específica do sprite:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>Ativar escala 9-patch:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>Padrão para novos sprites:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: o arquivo ou a pasta não existe</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>Formato de substituição: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>Arquivo ignorado devido a --ignore-files: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>Renomeado %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>Adicionando: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>Falha ao abrir a pasta inteligente: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>Carregando imagens...</translation>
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
        <translation>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Remove os pixels transparentes ao redor dos sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Nenhum&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mantém os sprites como estão&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;remove a borda; os sprites mantêm o tamanho original quando usados&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, manter posição&lt;/b&gt;&lt;/td&gt;&lt;td&gt;os sprites ficam menores, a posição deles é armazenada&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, posição zerada&lt;/b&gt;&lt;/td&gt;&lt;td&gt;os sprites ficam menores, a posição deles é 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Contorno poligonal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traça o contorno de cada sprite; usado pelo empacotador Polygon&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Nem todo framework suporta todos os modos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>Margem de recorte</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Margem de recorte&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Com uma margem acima de 0, uma pequena borda de pixels transparentes é mantida ao redor de cada sprite após o recorte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>Limite de transparência</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Limite de Trim/Crop&lt;/h2&gt;&lt;p&gt;Pixels com valor alfa abaixo deste limite são considerados transparentes durante o recorte.&lt;/p&gt;&lt;p&gt;Valores permitidos: 1 a 255; o padrão é 1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>Tolerância do traçador</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tolerância do traçador&lt;/b&gt;&lt;/p&gt;&lt;p&gt;O quanto o polígono traçado segue de perto o contorno do sprite.&lt;/p&gt;&lt;p&gt;Valores altos englobam alguma área transparente e geram menos vértices; valores baixos seguem o contorno com precisão, com muitos vértices.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>Extrusão</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrusão&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repete os pixels da borda de cada sprite sem alterar o tamanho dele.&lt;/p&gt;&lt;p&gt;Isso ajuda contra artefatos de cor e linhas piscando entre tiles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>Espaçamento da borda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Espaçamento da borda&lt;/h2&gt;&lt;p&gt;Pixels transparentes entre os sprites e a borda da folha.&lt;/p&gt;&lt;p&gt;O padrão é 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>Espaçamento entre sprites</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Espaçamento entre sprites&lt;/h2&gt;&lt;p&gt;Pixels transparentes entre os sprites; eles não são adicionados aos sprites.&lt;/p&gt;&lt;p&gt;O padrão é 2.&lt;/p&gt;&lt;p&gt;Um valor de pelo menos 2 evita que a renderização OpenGL puxe pixels dos sprites vizinhos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>Divisor comum</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Divisor comum&lt;/h2&gt;&lt;p&gt;Os tamanhos dos sprites são estendidos com pixels transparentes até serem divisíveis por este valor; 1 os deixa inalterados. O máximo é 2048.&lt;/p&gt;&lt;p&gt;Gera tamanhos de sprite idênticos ou um layout idêntico entre fatores de escala. Também afeta o recorte (Trim e Crop).&lt;/p&gt;</translation>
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
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>Centro esquerdo</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>Centro direito</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Fator de escala do sprite</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Fator de escala específico do sprite</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>Absoluto:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>Ponto de pivô em pixels</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>Normalizado:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>Ponto de pivô relativo ao tamanho do sprite</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>Predefinido:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>Posições predefinidas do ponto de pivô</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>Esquerda / Topo:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>Bordas esquerda + superior para a escala 9-patch</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>Direita / Base:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>Bordas direita + inferior para a escala 9-patch</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>Ativar escala 9-patch</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>Centro esquerdo</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>Centro direito</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>Manter os pixels transparentes</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>Remove os pixels transparentes, usa o tamanho original.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>Crop, posição zerada</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>Remove os pixels transparentes, usa o tamanho recortado, posição zerada.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>Crop, manter posição</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>Remove os pixels transparentes, usa o tamanho recortado, mantém a posição.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>Contorno poligonal</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>Aproxima o contorno do sprite com um caminho poligonal.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>tamanho original</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>rotacionado</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>posição</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configurações do sprite</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>Exportar folha de sprites</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % de overdraw, %2 triângulos/sprite</translation>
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
        <translation>Adicionar folha</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;Solte seus sprites&lt;br&gt;ou pastas aqui&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Configurações do sprite</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Renomear folha</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Remover folha</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Recolher tudo</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>Você usa um motor de jogo
ou framework web?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>Mostrar todos os frameworks (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>Não, só quero criar folhas de sprites</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>Variável vazia antes do filtro: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>Filtro vazio em: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>Filtro desconhecido: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>Tags aninhadas profundamente demais</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>Tag de variável vazia</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>Tag de bloco vazia</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>Tag desconhecida: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>Tag não fechada no template %1. Esperado um de: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>Fim inesperado do template</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>Templates incluídos profundamente demais: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>O nome de template %1 foi recusado: somente arquivos dentro da pasta do exportador podem ser lidos</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>Template não encontrado: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>Não é possível ler o template: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>O template é maior que %1 bytes</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>O template inclui ou estende a si mesmo</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>O nome de biblioteca %1 foi recusado</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>A tag %1 precisa de &apos;as name&apos; no final</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>A tag %1 aceita %2 textos entre aspas%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> e uma contagem</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>Tag %1: %2 não é um texto entre aspas</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>O nó de script da biblioteca %1 não tem função de renderização</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>Não é possível ler a biblioteca de scripts %1: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>A biblioteca de scripts %1 é grande demais</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>O script %1 chama a si mesmo profundamente demais</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>O script %1 executou por mais de %2 ms e foi interrompido</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>Biblioteca de scripts %1: %2 (linha do script %3)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>Instruções &apos;for&apos; devem usar a forma &apos;for x in y&apos;: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>A tag &apos;for&apos; recebeu um argumento inválido: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>Condição ausente na tag if</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>&apos;%1&apos; não usado no fim da expressão if</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>Fim inesperado da expressão na tag if</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>&apos;%1&apos; não esperado nesta posição na tag if</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 aceita dois argumentos</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>O formato esperado de %1 é &apos;value as name&apos; ou &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>O argumento de autoescape deve ser &apos;on&apos; ou &apos;off&apos;</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>A tag &apos;cycle&apos; requer pelo menos um argumento</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>O cycle nomeado &apos;%1&apos; não existe</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>A instrução &apos;firstof&apos; requer pelo menos um argumento</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>A tag now aceita um argumento de formato entre aspas</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>Argumento de templatetag inválido; deve ser um de: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio aceita três argumentos</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>A sintaxe de regroup é &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>Erro: a tag include aceita apenas um argumento</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>A tag block aceita um argumento</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 não fecha o bloco %2</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>Erro: a tag extends aceita apenas um argumento</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>A tag extends só pode vir primeiro no template</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>Biblioteca de plugins &apos;%1&apos; não encontrada.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>O passo de &apos;range&apos; deve ser um número positivo, não %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>A tag &apos;range&apos; requer pelo menos três argumentos</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>Argumentos inválidos para a tag &apos;range&apos;</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>A tag &apos;filter&apos; requer pelo menos um filtro</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; não é permitido. Use a tag &apos;autoescape&apos; em vez disso.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>A tag &apos;media_finder&apos; requer pelo menos um argumento</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>Não foi possível analisar alguns caracteres: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>Não foi possível analisar o restante: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>A tag l10n_money requer pelo menos um argumento</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>A tag l10n_money_var requer pelo menos três argumentos</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>A tag l10n_filesize_var requer pelo menos dois argumentos: o tamanho do arquivo e o nome sob o qual armazená-lo</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>A tag l10n_filesize requer pelo menos o tamanho do arquivo</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>A tag with_locale recebe um argumento, um nome de localidade como &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>A tag &apos;block&apos; com o nome &apos;%1&apos; aparece mais de uma vez</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>Modelos estendidos profundamente demais: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>A tag extends só pode aparecer uma vez em um modelo</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>A tag &apos;load&apos; requer pelo menos um argumento</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>Variáveis e atributos não podem começar com sublinhado: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>A tag %1 não aceita argumentos</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup precisa de um atributo pelo qual agrupar, não %1</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; Configurações básicas</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>Informações do exportador atualizadas</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;O .mws usa o id de exportador obsoleto &lt;tt&gt;%1&lt;/tt&gt;, que agora é convertido para o novo id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Basta salvar o arquivo .mws para evitar esta mensagem informativa&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>Escolher formato de dados</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1: salvar como ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este arquivo é opcional. Ignorado se o nome do arquivo estiver vazio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>Nome da variante de escala</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>índice do multipack, começando em 0</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>índice do multipack, começando em 1</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>Marcadores:</translation>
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
        <translation>Mapas de normais</translation>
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
        <translation>Salvar textura como ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>sem perdas</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>Solte sua folha de sprites aqui...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>ou</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Abrir folha de sprites</translation>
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
        <translation>Abrir uma textura de folha de sprites</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Divisor de folhas de sprites</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>Abrir folha de sprites</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>Falha ao ler a imagem</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>O Mosaicry não consegue ler os dados de imagem de &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>Solte seus sprites&lt;br/&gt;ou pastas aqui</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>Todos os sprites de uma pasta são adicionados.&lt;br/&gt;Alterações na pasta atualizam&lt;br/&gt;automaticamente sua folha de sprites.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>Mapa de normais: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>Você usa Phaser ou PixiJS? Selecione o exportador correspondente para a melhor compatibilidade!</translation>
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
        <translation>Você usa CocosCreator? Selecione o exportador correspondente para a melhor compatibilidade!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>Usar CocosCreator</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Manter Cocos2D-x</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>Alguns sprites são grandes demais para a folha de sprites. Aumente o tamanho máximo da textura ou escale os sprites. Você também pode ativar o recorte (Trim) para remover a transparência ao redor dos sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>Alguns sprites são grandes demais para a folha de sprites. Aumente o tamanho máximo da textura ou escale os sprites.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>Alguns sprites são grandes demais para a folha de sprites. Eles podem caber se você definir a extrusão como 0, mas podem surgir artefatos nas bordas dos sprites no seu jogo.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>Definir extrusão=0</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>Nem todos os sprites cabem na folha de sprites. Você pode ativar o multipack para criar várias folhas de sprites de uma vez.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>Ativar multipack</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>Use o formato de textura PNG-8 para reduzir o tamanho do arquivo da folha de sprites em %1%</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>Usar formato PNG-8</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>Não foi possível carregar %n imagem: %1</numerusform>
            <numerusform>Não foi possível carregar %n imagens: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>Imagens ilegíveis: %1</translation>
    </message>
</context>
</TS>
