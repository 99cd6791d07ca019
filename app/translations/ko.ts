<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>텍스처 포맷</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;텍스처 포맷&lt;/h2&gt;&lt;p&gt;스프라이트 시트 이미지의 파일 포맷입니다. 사용하는 프레임워크에서 불러올 수 있는 포맷을 선택하십시오.&lt;/p&gt;&lt;p&gt;일부 포맷은 아래에 픽셀 포맷이나 품질 수준 같은 추가 옵션을 제공합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>텍스처 파일</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;텍스처 파일&lt;/h2&gt;&lt;p&gt;스프라이트 시트 이미지의 파일 이름입니다. 여기서는 절대 경로로 표시되며 프로젝트 파일에 대한 상대 경로로 저장됩니다.&lt;/p&gt;&lt;p&gt;자동 멀티팩에서는 시트가 두 장 이상 기록될 때만 인덱스가 추가됩니다. 시트가 한 장이면 이름이 그대로 유지되고, 여러 장이면 name-0, name-1, ...이 됩니다. 항상 시트에 번호를 붙이려면 {n} 또는 {n1}을 추가하십시오.&lt;/p&gt;&lt;p&gt;수동 멀티팩에서는 이름에 {n}이 포함되어야 하며, 이는 시트 이름으로 바뀝니다.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;스케일링 변형 이름&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;멀티팩 인덱스, 0부터 시작&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;멀티팩 인덱스, 1부터 시작&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>JPG 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;JPG 품질&lt;/h2&gt;&lt;p&gt;손실 JPG 압축의 품질입니다. 0이 가장 낮고 100이 가장 좋습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>PNG 최적화 수준</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PNG 최적화 수준&lt;/h2&gt;&lt;p&gt;PNG 파일의 무손실 최적화입니다.&lt;/p&gt;&lt;p&gt;0은 텍스처 포맷에 따라 32비트 또는 8비트 파일을 기록합니다.&lt;br/&gt;1은 이미지를 손실 없이 변환할 수 있으면 인덱스(8비트) PNG를 기록합니다.&lt;br/&gt;2~7은 추가로 최적화하며 느릴 수 있습니다.&lt;/p&gt;&lt;p&gt;1보다 높은 수준은 Zopfli 압축을 사용하여 파일이 5~10 % 작아집니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>WebP 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;WebP 품질&lt;/h2&gt;&lt;p&gt;0은 낮은 품질과 작은 파일, 100은 높은 품질과 큰 파일을 만듭니다. 100을 넘으면 이미지가 무손실로 저장됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>픽셀 포맷</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;이미지 포맷&lt;/h2&gt;&lt;p&gt;텍스처 파일의 픽셀 포맷입니다.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;포맷&lt;/th&gt;&lt;th&gt;픽셀당 비트 수&lt;/th&gt;&lt;th&gt;알파&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1비트&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;아니요&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;아니요&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA 변형&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;아니요&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA만&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1비트 / 예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8~0.89&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;가변&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;알파만&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;예&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>PVR 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PVR 품질&lt;/h2&gt;&lt;p&gt;PVRTCI 및 PVRTCII 코덱의 품질입니다. 0은 낮은 품질과 빠른 속도, 7은 높은 품질과 느린 속도입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>ASTC 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ASTC 품질&lt;/h2&gt;&lt;p&gt;0은 낮은 품질과 빠른 속도, 4는 높은 품질과 느린 속도입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>BasisU 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Basis Universal 품질&lt;/h2&gt;&lt;p&gt;0은 낮은 품질과 빠른 속도, 4는 높은 품질과 느린 속도입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>ETC1 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ETC1 품질&lt;/h2&gt;&lt;p&gt;값이 높으면 퍼블리시가 느려질 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>ETC2 품질</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>DXT 품질</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;DXT 품질&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>디더링</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;디더링&lt;/h2&gt;&lt;p&gt;디더링은 색상 수를 줄일 때 나타나는 밴딩을 줄여 줍니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>텍스처 세로 뒤집기</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;텍스처 세로 뒤집기&lt;/h2&gt;&lt;p&gt;하드웨어 압축 텍스처를 왼쪽 아래부터 참조하는 프레임워크를 위해 텍스처를 위아래로 뒤집어 저장합니다.&lt;/p&gt;&lt;p&gt;하드웨어 텍스처 포맷(PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS, PKM)에만 적용됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>투명도 처리</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;알파 처리&lt;/h2&gt;&lt;p&gt;투명 픽셀의 색상 값을 처리하는 방법입니다. 변경하지 않고 유지하거나, 투명한 검정으로 지우거나, 가장 가까운 불투명 픽셀의 색상을 적용하거나(테두리 아티팩트 감소), 알파 값으로 미리 곱합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>콘텐츠 보호</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;콘텐츠 보호&lt;/h2&gt;&lt;p&gt;스프라이트 시트 이미지의 일부를 암호화합니다. 메모리를 추가로 사용하지 않으며 로딩 속도에도 거의 영향을 주지 않습니다.&lt;/p&gt;&lt;p&gt;cocos2d 게임에서 보호된 시트를 읽으려면 파일 두 개를 교체해야 합니다.&lt;/p&gt;</translation>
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
        <translation>타일맵과 아틀라스를 위한 간단한 알고리즘</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>값을 작은 것부터 큰 것 순으로 정렬합니다</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>값을 큰 것부터 작은 것 순으로 정렬합니다</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>모든 정렬 방식을 시험하고 사용 공간이 가장 적은 결과를 사용합니다</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>스프라이트를 이름순으로 정렬합니다</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>스프라이트를 너비순으로 정렬합니다</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>스프라이트를 높이순으로 정렬합니다</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>스프라이트를 면적(너비*높이)순으로 정렬합니다</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>스프라이트를 둘레(너비+높이)순으로 정렬합니다</translation>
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
        <translation>강력한 패킹 알고리즘</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>가능한 모든 배치를 시험하고 사용 공간이 가장 적은 결과를 사용합니다</translation>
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
        <translation>빠름</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>2의 거듭제곱 패킹 값을 실제 사용 크기로 크롭합니다</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>텍스처 사용률을 최소 90%로 만들기 위해 내용을 다시 패킹합니다</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>최상의 패킹을 제공하며 시간이 걸릴 수 있습니다...</translation>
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
        <translation>그리드 / 스트립</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>폴리곤</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT(2의 거듭제곱)</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>2의 거듭제곱(2, 4, 8, 16, 32, ...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>4의 배수</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>텍스처 너비와 높이가 4의 배수입니다</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>압축 블록 크기</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>텍스처 크기가 압축 블록 크기의 배수입니다</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>워드 정렬</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>텍스처 너비가 2의 배수입니다(16비트 포맷용)</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>임의 크기</translation>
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
        <translation>비슷한 스프라이트가 많을 때 빠르게 패킹</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>선택된 스프라이트가 없습니다</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>애니메이션 미리 보기</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message numerus="yes">
        <source>%n FPS</source>
        <extracomment>Animation speed: %n frames per second</extracomment>
        <translation>
            <numerusform>%n FPS</numerusform>
        </translation>
    </message>
    <message>
        <source>checkered</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>체크무늬</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>검정</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>흰색</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>분홍</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>텍스처가 없는 노멀 맵: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>여러 텍스처에 맞는 노멀 맵: %1, %2와(과) 짝지음</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>스케일링 변형 이름 &quot;%1&quot;이(가) 잘못되었습니다. 경로 구분자나 &quot;..&quot;를 포함할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>알 수 없는 익스포터: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>%1 파일의 파일 이름을 설정해야 합니다</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>%1 기록 중(%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>참고: 텍스처 크기 %1이(가) 압축 블록 크기 %2x%3의 배수가 아닙니다. 호환성을 높이려면 --size-constraints CompressionBlocksize를 사용하십시오.</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>옵션과 프로젝트 파일을 읽는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>장치 또는 파이프이며 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>%1을(를) 설정 파일로 사용할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>스프라이트 업데이트 중 알 수 없는 예외가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>콘텐츠 보호</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Axmol, Cocos2d-x, Cocos2D용 콘텐츠 보호&lt;/b&gt;
&lt;p&gt;Mosaicry는 스프라이트 시트를 부분적으로 암호화하여,
키 없이 이미지를 훔친 사람에게는 쓸모없게 만들 수 있습니다.&lt;/p&gt;
&lt;p&gt;장점:&lt;/p&gt;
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
&lt;li&gt;쉬운 적용(디코더가 이미 프레임워크 코드에 포함됨)&lt;/li&gt;
&lt;li&gt;매우 빠른 복호화&lt;/li&gt;
&lt;li&gt;안전함(128비트 키의 XXTEA 사용)&lt;/li&gt;
&lt;li&gt;추가 메모리 사용 없음&lt;/li&gt;
&lt;/ul&gt;
자세한 정보는 여기에서 확인하십시오:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Mosaicry 콘텐츠 보호</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>암호화 키(128비트), 16진수 32자리</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>새 키 생성</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>지우기 / 비활성화</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>전역 키로 저장</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>전역 키 사용</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>%1 파일의 파일 이름이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>%1 기록 중</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>멀티팩의 파일 이름에는 자리 표시자 {n}이 포함되어야 합니다</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>시트 이름 &quot;%1&quot;에는 &quot;/&quot;, &quot;\&quot;, &quot;..&quot;를 포함할 수 없습니다. 이 이름은 출력 파일 %2의 이름이 됩니다</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>스케일링 변형의 파일 이름에는 자리 표시자 {v}가 포함되어야 합니다</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>JSON 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>XML 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>plist 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>이 Cocos2d 포맷 버전은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>클래스 이름</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1과(와) %2이(가) %4에서 모두 식별자 %3이(가) 됩니다. 둘 중 하나의 이름을 변경하십시오.</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>스프라이트 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>애니메이션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>애니메이션 &quot;%1&quot;과(와) &quot;%2&quot;이(가) %4에서 모두 식별자 %3이(가) 됩니다. 둘 중 하나의 이름을 변경하십시오.</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>스프라이트 &quot;%1&quot;과(와) &quot;%2&quot;이(가) %5에서 모두 애니메이션 %4의 프레임 %3이(가) 됩니다. 둘 중 하나의 이름을 변경하십시오.</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>클래스의 함수</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>헤더 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>헤더 파일 이름 %1은(는) %2의 #include 줄에 들어갈 수 없습니다. 큰따옴표나 제어 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>소스 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>스프라이트 %1의 CSS 클래스 &quot;%2&quot;를 다른 스프라이트가 이미 사용하고 있어 &quot;%3&quot;(으)로 기록됩니다.</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>CSS 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>스프라이트 이름에서 끝의 .png 확장자를 제거하려면 &quot;데이터 / 스프라이트 이름 트림&quot;을 사용하십시오</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>데이터 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>이름 &quot;%1&quot;은(는) 아틀라스 파일에 기록할 수 없습니다. 아틀라스 리더는 비어 있거나 &quot;:&quot; 또는 줄 바꿈이 포함된 이름을 다른 의미로 해석합니다.</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Lua 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>스프라이트 이름 &quot;%1&quot;에 %2에서 필드나 줄을 구분하는 문자가 포함되어 있습니다. 파일을 읽는 프로그램이 이 스프라이트를 찾지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Gideros 출력 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>AGK 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Slick2D 정의 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>시트 이름 %1에 XML에서 표현할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>스프라이트 이름 %1에 XML에서 표현할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>SpriteKit에서는 노멀 맵 패킹이 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Swift 파일 %1을(를) 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>이름 %1에 %3이(가) 담을 수 없는 반쪽 문자(U+%2)가 있습니다.</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>익스포터 템플릿 %1을(를) 초기화하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1을(를) 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>템플릿 %1을(를) 렌더링하는 중에 메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>이 버전에서는 데이터 포맷 %1을(를) 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>JSON/HTML용 텍스트 파일(해시)</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>JSON 데이터(해시)</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>JSON/HTML용 텍스트 파일(배열)</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>JSON 데이터 배열</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Unity(R)용 텍스트 파일, .txt 확장자의 JSON 포맷</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>JSON 데이터 해시, Unity(R)용 .txt 확장자 사용</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>V-Play 엔진용 JSON 파일</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>V-Play용 JSON 데이터 해시</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>Spriter용 JSON 파일</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>UnrealEngine / Paper2d용 포맷</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>UnrealEngine Paper2d용 스프라이트 시트 포맷</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>Phaser 2용 JSON 배열 데이터</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>Phaser용 JSON 데이터</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>Phaser 2용 JSON 해시 데이터</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>PixiJS용 데이터 파일</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>PixiJS용 JSON 데이터</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>melonJS용 데이터 파일</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>melonJS용 JSON 데이터</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>Spark AR Studio용 JSON 파일</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>Babylon.js SpriteMap용 JSON 배열</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>Babylon.js용 JSON 배열 데이터</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>Babylon.js SpritePackedManager용 JSON 해시</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>Babylon.js용 JSON 해시 데이터</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>리소스 파일</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>AtlasTexture 하위 리소스가 있는 Godot 4 리소스</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>Phaser 3 멀티 아틀라스 JSON</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>일반 텍스트 스프라이트 목록</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>트림 오프셋 쓰기</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Unity 스프라이트 시트 텍스트</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>헤더 파일</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>소스 파일</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>아틀라스 번들</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Swift 클래스 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>AppGameKit용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>AppGameKit용 txt 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>BHive용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>BHive용 JSON 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>CEGUI / OGRE용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>CEGUI / OGRE용 XML 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>웹 디자인용 간단한 CSS 스프라이트 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>CSS 스타일시트 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>cocos2d-x 및 Axmol용 plist 포맷 버전 3</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>CocosCreator용 plist 포맷</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>cocos2d용 plist 포맷 버전 3</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>cocos2d/cocos2d-x용 plist 파일</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>헤더 파일</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>cocos2d-x용 정의가 들어 있는 헤더 파일</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>소스 파일</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>cocos2d-x용 정의가 들어 있는 소스 파일</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>plist 파일에서 피벗 포인트를 불러오려면 cocos2d-x V3.11 이상이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Flame Engine용 텍스처 아틀라스</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>Flame용 텍스처 아틀라스 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>&lt;%3&gt;에 대한 값 %2이(가) 잘못되었습니다. 가능한 값: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>버전이 &quot;%2&quot;인 익스포터 %1을(를) 읽을 수 없습니다. 지원되는 버전: &quot;1.0&quot;</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Gideros용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>Gideros mobile용 txt 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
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
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>MonoGame.Extended용 JSON 아틀라스 데이터</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>libGDX용 텍스처 아틀라스</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>libGDX용 텍스처 아틀라스 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Moai용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Moai용 Lua 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>스프라이트 시트만(데이터 파일 없음)</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>데이터 파일 없이 스프라이트 시트만 내보냅니다</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Slick2D용 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>Slick2D용 정의 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>Sparrow/Starling SDK용 XML 파일</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>Sparrow/Starling SDK용 XML 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Spine용 텍스처 아틀라스</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>Spine용 텍스처 아틀라스 파일</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>아틀라스 번들</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>모든 데이터 파일과 이미지 파일이 들어 있는 atlasc 디렉터리</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>헤더 파일</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>스프라이트와 애니메이션의 정의가 들어 있는 헤더 파일</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>SpriteKit용 plist 포맷, Objective-C 헤더 파일 포함</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Swift 클래스 파일</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>스프라이트와 애니메이션용 SKTexture 객체를 생성하는 메서드가 있는 Swift 클래스</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>SpriteKit용 plist 포맷, Swift 클래스 파일 포함</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>일반 XML 포맷</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>간단한 일반 XML 파일</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>외곽선 표시</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>텍스처 파일</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>헤더 파일</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>소스 파일</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>아틀라스 번들</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>Swift 클래스 파일</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>리소스 파일</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>&apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>프레임워크 종류 세분화</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>프레임워크 호환성 향상</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>다음 중 하나를 사용하고 있습니까? 그렇다면 더 적합한 익스포터를 선택하십시오:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>유지
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>이미지 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>이미지를 엽니다</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>파일</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>이미지를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>크기: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>이미지를 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>명령줄 도구 설치</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>명령줄 클라이언트를 설치하면 터미널, 스크립트 또는 Makefile에서 Mosaicry를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>다음 경로를 시스템 경로에 추가하십시오:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Mosaicry를 호출하는 스크립트에 다음 줄을 추가하면 됩니다:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>콘텐츠 보호 키</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>보호된 이미지를 복호화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>유효한 128비트 복호화 키를 입력하십시오:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>전역 키 사용</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;최대 크기&lt;/h2&gt;
&lt;p&gt;텍스처의 최대 크기를 설정합니다&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>고정 크기</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;고정 크기&lt;/h2&gt;
&lt;p&gt;텍스처의 고정 크기를 설정합니다. 값을 비워 두면 패커가 크기를 결정합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>크기 제약</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;크기 제약&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;너비와 높이가 2의 거듭제곱입니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;4의 배수&lt;/b&gt;&lt;/td&gt;&lt;td&gt;너비와 높이가 4의 배수입니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;압축 블록 크기&lt;/b&gt;&lt;/td&gt;&lt;td&gt;너비와 높이가 픽셀 포맷 블록 크기의 배수입니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;워드 정렬&lt;/b&gt;&lt;/td&gt;&lt;td&gt;텍스처의 각 행이 32비트 경계에서 시작합니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;임의 크기&lt;/b&gt;&lt;/td&gt;&lt;td&gt;제약 없음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>정사각형 강제</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;정사각형 텍스처 강제&lt;/h2&gt;
&lt;p&gt;텍스처 크기를 정사각형으로 강제합니다&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>스케일링 변형</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;스케일링 변형&lt;/h2&gt;
&lt;p&gt;한 번의 퍼블리시로 각각 고유한 스케일 계수를 가진 스프라이트 시트 변형을 여러 개 기록합니다.&lt;/p&gt;&lt;p&gt;톱니바퀴 버튼을 누르면 구성 대화 상자가 열립니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;스케일&lt;/h2&gt;
&lt;p&gt;스프라이트의 기본 스케일 계수이며, 보통 1입니다.&lt;/p&gt;&lt;p&gt;여러 계수로 시트를 기록하려면 스케일링 변형을 사용하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>스케일 모드</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;스케일 모드&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;부드럽게&lt;/b&gt;&lt;/td&gt;&lt;td&gt;부드러운 스케일링&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;빠름&lt;/b&gt;&lt;/td&gt;&lt;td&gt;최근접 픽셀&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2배, 3배 또는 4배 픽셀 아트 스케일링&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2배 Eagle 픽셀 아트 스케일링&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2배 고품질 픽셀 아트 스케일링&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>알고리즘</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;알고리즘&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트를 행으로 배치합니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;그리드 / 스트립&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트를 같은 크기의 셀로 된 그리드 또는 하나의 스트립에 배치합니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;가장 좋은 사각형 패커&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;폴리곤&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트를 폴리곤 외곽선에 따라 패킹합니다&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>휴리스틱</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;휴리스틱&lt;/h2&gt;
&lt;p&gt;MaxRects가 각 스프라이트를 배치하는 규칙입니다. &apos;최적&apos;은 모든 규칙을 시험하고 사용 공간이 가장 적은 결과를 유지합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;정렬 기준&lt;/h2&gt;
&lt;p&gt;배치하기 전 스프라이트의 순서입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>정렬 순서</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;정렬 순서&lt;/h2&gt;
&lt;p&gt;배치하기 전 스프라이트의 순서입니다: 오름차순 또는 내림차순.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>패킹</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;패킹&lt;/h2&gt;
&lt;p&gt;크기 제약이 NPOT 및 자유일 때 가장 작은 시트를 찾는 시간입니다:&lt;/p&gt;&lt;p&gt;&lt;b&gt;빠름&lt;/b&gt;, &lt;b&gt;좋음&lt;/b&gt; 또는 &lt;b&gt;최적&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>그리드에 맞춤</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;그리드에 맞춤&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;트림되지 않은 스프라이트의 왼쪽 위 모서리를 이 값으로 나누어떨어지는 시트 좌표에 배치합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>이전 패커</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;이전 패커&lt;/h2&gt;
&lt;p&gt;이전 버전의 폴리곤 패커로 패킹하여 오래된 프로젝트의 레이아웃을 유지합니다.&lt;/p&gt;&lt;p&gt;선택을 해제하면 더 빠른 새 패커를 사용하며 레이아웃이 바뀝니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>멀티팩</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;멀티팩&lt;/h2&gt;
&lt;p&gt;스프라이트가 한 장에 들어가지 않으면 여러 시트와 데이터 파일을 기록합니다.&lt;/p&gt;&lt;p&gt;시트 이름에는 시트가 두 장 이상 기록될 때만 인덱스가 붙습니다(name-0, name-1, ...). 태그 {n}(0부터)과 {n1}(1부터)은 항상 시트에 번호를 붙입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>회전 허용</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;회전 허용&lt;/h2&gt;
&lt;p&gt;더 잘 들어맞는 곳에서는 스프라이트를 90도 회전합니다. 시계 방향인지 반시계 방향인지는 데이터 포맷에 따라 정해집니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>동일한 스프라이트 감지</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;자동 별칭&lt;/h2&gt;
&lt;p&gt;동일한 스프라이트는 시트에 한 번만 저장되지만 데이터 파일에는 매번 나열됩니다.&lt;/p&gt;&lt;p&gt;별칭 스프라이트에는 스택 아이콘이 표시됩니다.&lt;/p&gt;</translation>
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
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>기본값 저장</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>현재 설정을 기본값으로 저장합니다</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>스프라이트 시트 퍼블리시</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>현재 스프라이트 시트를 퍼블리시합니다</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>스프라이트 시트 강제 퍼블리시</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>현재 스프라이트 시트를 강제로 퍼블리시합니다</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>스프라이트 추가...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>시트에 새 스프라이트를 추가합니다</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>스마트 폴더 추가...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>스프라이트가 들어 있는 폴더를 추가합니다</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>스프라이트 제거</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>선택한 스프라이트를 스프라이트 시트에서 제거합니다</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>PVR 뷰어...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>PVR 뷰어</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>시트 분할...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>텍스처 분할기</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>스프라이트 설정</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>피벗 포인트, 스프라이트 스케일링</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>애니메이션 미리 보기</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>애니메이션을 미리 봅니다</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>데이터 포맷 &apos;%1&apos;을(를) 사용할 수 없습니다. 다른 데이터 포맷을 선택하십시오.</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>데이터 포맷 &apos;%1&apos;은(는) 데이터 파일을 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>현재 설정을 기본값으로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>새 프로젝트는 모두 이 값으로 시작합니다.&lt;br&gt;&lt;br&gt;기본 제공 기본값은 환경 설정의 &lt;i&gt;스프라이트 시트 기본 설정 재설정&lt;/i&gt;으로 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>모든 포맷(%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>열 파일을 하나 이상 선택하십시오</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>스프라이트 폴더 열기</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>맞지 않는 스프라이트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>빈 텍스처</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>시트 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;크기 %1x%2의 스프라이트 %7은(는) 익스트루드 %5, 테두리 패딩 %6으로는 텍스처 %3x%4에 들어가지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;모든 스프라이트를 텍스처에 넣지 못했습니다:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;텍스처 크기 늘리기&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;스프라이트 수 줄이기&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;멀티팩 켜기&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;테두리 패딩 줄이기(현재 %1)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;셰이프 패딩 줄이기(현재 %1)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;익스트루드 줄이기(현재 %1)&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>변형 %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>이미지 %n개를 불러올 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>다른 변형에 문제가 있습니다</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>명령줄 도구 설치</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>명령줄 클라이언트를 설치합니다</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>익스포터 오류</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>익스포터를 불러오지 못했습니다:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>익스포터</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>포맷 선택</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>포맷 변환</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;데이터 파일 포맷 선택&lt;/b&gt;&lt;small&gt;&lt;p&gt;데이터 파일은 시트 안에 있는 스프라이트의 좌표가 들어 있는 텍스트 파일입니다.&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>노멀 맵</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>같은 레이아웃으로 패킹</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;같은 레이아웃으로 패킹&lt;/h2&gt;
&lt;p&gt;스프라이트 이미지와 해당 노멀 맵을 같은 레이아웃으로 별도의 스프라이트 시트에 패킹합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;노멀 맵 자동 감지&lt;/h2&gt;&lt;p&gt;휴리스틱으로 어떤 이미지가 노멀 맵인지 판별합니다.&lt;/p&gt;&lt;p&gt;판별이 잘 되지 않으면 이 옵션을 끄고 경로 필터나 접미사로 노멀 맵을 지정하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>경로 필터</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;경로 필터&lt;/h2&gt;&lt;p&gt;자동 감지가 꺼져 있으면 파일 경로에 이 텍스트가 포함된 모든 이미지가 노멀 맵으로 처리됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>노멀 맵 접미사</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;노멀 맵 접미사&lt;/h2&gt;&lt;p&gt;접미사가 &lt;tt&gt;_n&lt;/tt&gt;이면 &lt;tt&gt;sprite.png&lt;/tt&gt;는 스프라이트이고 &lt;tt&gt;sprite_n.png&lt;/tt&gt;는 그 노멀 맵입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>스프라이트 시트 파일</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;스프라이트 시트 파일&lt;/h2&gt;&lt;p&gt;노멀 맵 시트의 파일 이름입니다.&lt;/p&gt;&lt;p&gt;메인 시트의 레이아웃을 사용하므로 별도의 데이터 파일은 기록되지 않습니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1과(와) %2이(가) 같은 파일을 가리킵니다: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1이(가) 두 스케일링 변형에 대해 같은 파일을 가리킵니다: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1이(가) 두 스프라이트 시트에 대해 같은 파일을 가리킵니다: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>텍스처 파일</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>노멀 맵 스프라이트 시트 파일</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>퍼블리시 저널</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>데이터 포맷</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;데이터 포맷&lt;/h2&gt;
&lt;p&gt;사용하는 게임 / 웹 프레임워크가 지원하는 데이터 포맷을 선택하십시오&lt;/p&gt;
&lt;p&gt;사용하는 프레임워크가 아직 지원되지 않는 경우 직접 데이터 익스포터를 만들 수 있습니다.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>스프라이트 이름 트림</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;스프라이트 이름 트림&lt;/h2&gt;
&lt;p&gt;스프라이트 이름에서 이미지 파일 확장자(예: .png, .tga 등)를 제거합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>폴더 이름 앞에 붙이기</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;스마트 폴더 이름 앞에 붙이기&lt;/h2&gt;
&lt;p&gt;스마트 폴더의 이름을 스프라이트 이름의 일부로 앞에 붙입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>애니메이션 자동 감지</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;애니메이션 자동 감지&lt;/span&gt;&lt;/p&gt;&lt;p&gt;숫자로 끝나는 스프라이트(예: walk_001, walk_002, ...)는 데이터 파일에서 애니메이션으로 묶입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>캐시 버스팅</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;캐시 버스팅 사용&lt;/h2&gt;
&lt;p&gt;데이터 파일에 기록되는 텍스처 파일 이름에 짧은 해시(예: &lt;tt&gt;?v=abc123&lt;/tt&gt;)를 덧붙입니다. 텍스처 내용이 바뀔 때마다 브라우저가 텍스처를 다시 불러옵니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>텍스처 경로</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;텍스처 경로&lt;/h2&gt;
&lt;p&gt;이 값을 사용하여 데이터 파일에서 텍스처 파일 이름 앞에 경로를 붙일 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>필터링</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;필터링&lt;/h2&gt;
&lt;p&gt;LibGDX 익스포터의 필터링 값을 설정합니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>빈 공간 최적화 실패: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>알 수 없는 오류로 빈 공간 최적화에 실패했습니다.</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>패킹 시간: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>최적 결과: %1x%2. 최적화 중...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>빈 공간 최적화 중</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>알 수 없는 익스포터</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>알 수 없는 예외가 발생했습니다. 다음으로 보고해 주십시오: </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX는 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY는 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>폴리곤 트리밍을 사용할 때는 동일 레이아웃 강제가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>트레이서 허용 오차는 음수일 수 없습니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>수정된 파일 확인 중</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>입력 파일의 내용이 같으므로 할 작업이 없습니다</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>레이아웃 계산 중</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>%1의 레이아웃 계산 중</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>출력 파일이 입력 파일보다 최신이므로 할 작업이 없습니다</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>알 수 없는 익스포터 %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>스프라이트 시트가 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>파일 이름이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>중단된 퍼블리시의 출력을 복구했습니다</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>스프라이트 시트 파일 이름이 변경되었습니다: %1은(는) 더 이상 기록되지 않습니다.
새 출력 파일 이름을 확인하고, 이전 이름을 참조하는 코드, 씬, 스크립트를 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>일부 스프라이트가 텍스처 %1x%2(익스트루드 %3, 테두리 패딩 %4)에 비해 너무 큽니다:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>해결 방법:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - 텍스처 크기를 늘리십시오(최소 %1x%2)</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - 테두리 패딩을 줄이십시오(현재 %1)</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - 익스트루드를 줄이십시오(현재 %1)</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>다음 스프라이트를 패킹할 공간이 남아 있지 않습니다:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - 텍스처 크기를 늘리십시오(현재 %1x%2)</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - 스프라이트 수를 줄이십시오</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - 멀티팩을 사용하십시오</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - 셰이프 패딩을 줄이십시오(현재 %1)</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>변형 &apos;%3&apos;의 결과 스프라이트 시트는 %1x%2입니다</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>결과 스프라이트 시트는 %1x%2입니다</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>변형 &apos;%1&apos;의 결과 스프라이트 시트:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>결과 스프라이트 시트:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>변형 &apos;%1&apos;의 결과 스프라이트 시트가 비어 있습니다</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>결과 스프라이트 시트가 비어 있습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>맞지 않는 스프라이트 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>스프라이트 %n개를 스프라이트 시트에 패킹할 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>스프라이트 폴더를 읽는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>스프라이트를 불러오는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>스프라이트를 준비하는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>시트와 데이터 파일을 쓰는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>스프라이트를 패킹하는 중에 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>%1을(를) 불러오는 중에 메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>중단하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>데이터 수집 사용 여부와 관계없이 식별자 없이 전송되는 정보: 업데이트 확인 시 프로그램 버전, 베타 업데이트 수신 여부, 운영 체제와 그 버전, 인터페이스 언어를 전송합니다. 웹 사이트의 도움말 항목은 프로그램 버전, 데이터 포맷(프로그램과 함께 제공되는 포맷만), 인터페이스 언어, 피드 버전과 함께 가져옵니다.</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>무작위 사용자 식별자: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>사용자 지정 익스포터를 추가하여 자체 데이터 포맷을 지원할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>익스포터 디렉터리를 변경한 후에는 Mosaicry를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>사용자 지정 익스포터 디렉터리:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>확장</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>그리드 색상:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>(Mosaicry 다시 시작 필요)</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>퍼블리시 대화 상자 자동으로 닫기</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>사용자 인터페이스</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>무시된 전역 경고:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>스프라이트 시트 기본 설정:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>모든 애플리케이션 설정:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>구성 재설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mosaicry 업데이트&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>베타 업데이트 포함(베타 버전에서는 항상 사용)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>데이터 수집 사용</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>업데이트 &amp;&amp; 개인정보</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>언어가 변경됨</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>새 언어를 적용하려면 애플리케이션을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>저장된 기본값을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>저장된 기본값을 공장 설정으로 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>모든 설정을 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Mosaicry를 재설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry가 종료되며 저장하지 않은 변경 사항은 모두 손실됩니다!</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>지원되지 않는 파일 형식입니다.</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>지원되지 않는 파일 형식: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>파일 %n개를 건너뛰었습니다!</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>항목을 제거할 수 없음</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>다음 항목은 스마트 폴더 안에 있으므로 제거할 수 없습니다.
제거하려면 파일 시스템에서 옮기거나 시트에서 스마트 폴더를 제거하십시오.

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>퍼블리시...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>퍼블리시 중...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>경고 숨기기</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>성공하면 대화 상자 자동으로 닫기</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>중단</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>중단되었습니다.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>오류 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>경고 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>퍼블리시 실패: 파일을 쓰지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>이미지 포맷</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>이 이름의 노멀 맵이 이미 있습니다</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>스프라이트 이름이 이미 사용 중입니다</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>이미지를 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>동일 레이아웃을 위한 기본 계수를 구할 수 없습니다. 스케일 계수를 조정하거나 일부 계수에서 소수를 허용하십시오</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>스프라이트를 규칙적인 그리드에 배치하며, 셀 크기는 가장 큰 스프라이트가 결정합니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>옵션 --%1(%2)은(는) 제외됩니다. 다른 옵션이 이미 그 이름을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>옵션 --%1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>--%1의 값이 잘못되었습니다: %2. %4 이상의 %3이(가) 필요합니다</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>--%1의 값이 잘못되었습니다: %2. %4 이하의 %3이(가) 필요합니다</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>--%1의 값이 잘못되었습니다: %2. %3이(가) 필요합니다</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>정수</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>부호 없는 정수</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>부동 소수점 수</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>--%1의 값이 잘못되었습니다: &apos;%2&apos;. x,y 좌표가 필요합니다</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>--%1에 지정된 색상 값이 잘못되었습니다.
16진수(0-9, a-f) 2자리 3쌍을 사용하십시오. 각 쌍은 빨강, 초록, 파랑 순서로
색상 채널을 나타냅니다. 예: ff0000 = 빨강, ffffff = 흰색, 000000 = 검정</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>포맷 &quot;%1&quot;에서는 --enable-rotation을 사용할 수 없습니다. 이 포맷은 회전된 스프라이트를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>ATF 텍스처 포맷은 더 이상 지원되지 않습니다!</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>ppm 내부 포맷을 판별할 수 없습니다. --texture-format (ppm_ascii|ppm_binary)을 사용하십시오</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>알 수 없는 포맷: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd는 더 이상 지원되지 않습니다. 대신 --variant 옵션을 사용하십시오.</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant는 더 이상 사용되지 않습니다. 대신 --variant 옵션을 사용하십시오.</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension은 더 이상 사용되지 않습니다. 대신 파일 이름에 자리 표시자로 {v}를 사용하십시오.</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: 값에는 최소한 &lt;scale&gt;:&lt;extension&gt;이 있어야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: 첫 번째 값은 부동 소수점 값(스케일)이어야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: 스케일은 0.01에서 10.0 사이여야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: 너비가 지정되었지만 높이가 없습니다</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: 값은 &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]] 형식이어야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: 환경 변수 %1이(가) 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>--png-opt-level의 최적화 수준: [0..7], 0=끔, 7=최대, 2=기본값</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>pkm 출력 포맷은 ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA에서만 지원됩니다(현재: %1)</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565는 더 이상 지원되지 않습니다. 대신 --pixel-format RGB565를 사용하십시오.</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444는 더 이상 지원되지 않습니다. 대신 --pixel-format RGBA4444를 사용하십시오.</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>이 픽셀 포맷에서는 이 디더링 유형을 사용할 수 없습니다. 다음 중 하나를 사용하십시오: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr은 더 이상 사용되지 않습니다. 대신 --flip-y를 사용하십시오.</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y는 텍스처 포맷 &apos;%1&apos;에 효과가 없습니다. 하드웨어 텍스처 포맷(pvr, ktx, ktx2, zktx, astc, basis, dds, pkm)만 뒤집힙니다.</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>ContentProtection 키는 128비트(16진수 32자리)여야 합니다</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>ContentProtection 키는 128비트(16진수 32자리 [0-9A-F])여야 합니다</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection은 현재 .pvr.ccz에서만 지원됩니다</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot;는 더 이상 사용되지 않습니다. 대신 &quot;--data &lt;filename&gt; --format cocos2d&quot;를 사용하십시오.</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>출력 파일을 지정하거나 --texture-format을 사용하십시오</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>출력 파일 확장자 &apos;%1&apos;이(가) &apos;%2&apos;와(과) 일치하지 않습니다(--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>%1을(를) 열거형 %2의 값으로 기록할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1은(는) 열거형 TextureFormat의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1은(는) 열거형 OutputFormat의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 DxtCompressionMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 JpegXrColorMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1은(는) 열거형 PvrCompressionQuality의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1은(는) 열거형 Etc1CompressionQuality의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1은(는) 열거형 Etc2CompressionQuality의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1은(는) 열거형 DitherType의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1은(는) 열거형 AlphaHandling의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 MultiPackMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 TrimMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1은(는) 열거형 PivotPoint의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1은(는) 열거형 AlgorithmId의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 AlgorithmFreeSizeMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1은(는) 열거형 SizeConstraints의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1은(는) 열거형 Heuristic의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1은(는) 열거형 SortBy의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1은(는) 열거형 Order의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1은(는) 열거형 Filtering의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1은(는) 열거형 ScaleMode의 요소가 아닙니다. 가능한 값: %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>&lt;%2&gt;의 숫자 &quot;%1&quot;이(가) 잘못되었습니다(%3행)</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>%1 유형의 노드를 %2(으)로 구문 분석하려고 합니다(%3행)</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt;의 내용이 잘못되었습니다</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt;의 내용이 잘못되었습니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt;에 &lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt;가 없습니다</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>알 수 없는 알고리즘</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>알 수 없는 알고리즘: %1
사용 가능한 알고리즘: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>별칭 수집 중</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>스프라이트 데이터 동기화 중</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>정렬 중</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>스프라이트 최적화 중</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>고정 크기 너비가 크기 제약 POT와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>고정 크기 높이가 크기 제약 POT와 충돌합니다.</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>크기 제약 POT가 기본 계수(%1)와 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>고정 텍스처 너비가 크기 제약 &quot;4의 배수&quot;와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>고정 텍스처 높이가 크기 제약 &quot;4의 배수&quot;와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>고정 텍스처 너비가 압축 블록 크기(%1)와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>고정 텍스처 높이가 압축 블록 크기(%1)와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>고정 크기 너비가 워드 정렬 텍스처와 충돌합니다.</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>고정 크기 너비가 &apos;정사각형 강제&apos;와 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>고정 크기 높이가 &apos;정사각형 강제&apos;와 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>고정 너비는 기본 계수(%1)의 배수여야 합니다</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>고정 높이는 기본 계수(%1)의 배수여야 합니다</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>고정 텍스처 너비: 익스포터에서 너비가 %1의 배수여야 합니다</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>고정 텍스처 높이: 익스포터에서 높이가 %1의 배수여야 합니다</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>패킹 중 메모리가 부족합니다. 최대 텍스처 크기나 셰이프 패딩을 줄이십시오.</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>셰이프 패딩 %1은(는) 폴리곤 패커에 비해 너무 큽니다. 최대값은 %2입니다.</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>테두리 패딩 %1은(는) 폴리곤 패커에 비해 너무 큽니다. 최대값은 %2입니다.</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>&apos;%1&apos;을(를) 패킹할 수 없습니다(셰이프 없음). %2에 문의하십시오</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>패킹: 시도 %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>익스포터 %1: 파일 형식 %2이(가) 이미 설정되어 있습니다</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>데이터 형식 %1에 대한 정보를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Unity 프로젝트에 &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt;를 추가하십시오.&lt;br&gt;자세한 내용은 &lt;a href=&apos;%2&apos;&gt;Unity 시작하기&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: 너비는 정수여야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: 너비는 1 이상이어야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: 높이는 정수여야 합니다. 현재 값: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: 높이는 1 이상이어야 합니다. 현재 값: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>빠름(최근접 이웃)</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x(2배 고정 업스케일링)</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x(3배 고정 업스케일링)</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x(4배 고정 업스케일링)</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x(2배 고정 업스케일링)</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x(2배 고정 업스케일링)</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>소수 값 허용</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>변형 이름</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>스프라이트 필터</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>최대 텍스처 크기</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>동일 레이아웃</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>최소 스케일은 0.01입니다</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>0.01로 설정</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>최대 스케일은 10입니다</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>10으로 설정</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>이 이름의 변형이 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>스케일링 변형</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;스케일링 변형&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>적용</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>동일 레이아웃 강제</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>공통 계수:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>일반 @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>일반 @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>일반 -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>일반 -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>폴더: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>폴더: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>스케일링 변형 없음</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>동일 레이아웃 강제는 스프라이트 필터나
폴리곤 트리밍과 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>공통 계수: 오류</translation>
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

1..64픽셀 범위 안에서 스케일링의&lt;br/&gt;
공통 계수를 구할 수 없습니다.&lt;br/&gt;&lt;br/&gt;

다음 예와 같이 정수 값을 만드는&lt;br/&gt;
스케일 계수를 선택하십시오
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

다른 계수도 작동할 수 있습니다:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

마지막 수단으로 &lt;em&gt;소수 값 허용&lt;/em&gt;을 선택하여&lt;br/&gt;
일부 계수에 소수 값을 허용할 수 있지만&lt;br/&gt;
스프라이트에 아티팩트가 생길 수 있습니다.

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>공통 계수: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3(소수로 허용됨)&lt;/td&gt;&lt;/tr&gt;</translation>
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

이 스프라이트 시트의 공통 계수는 %1입니다.&lt;br/&gt;&lt;br/&gt;

즉, 이 값의 배수인 모든 값에 스케일 계수를&lt;br/&gt;
곱하면 정수가&lt;br/&gt;
됩니다. 예:&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

모든 패딩도 이 값에서 구해지며, 스프라이트도 &lt;br/&gt;
이 계수의 배수가 되도록 패딩됩니다.&lt;br/&gt;&lt;br/&gt;

값이 너무 크면 개별 스케일 계수에서 &lt;em&gt;소수 값 허용&lt;/em&gt;을&lt;br/&gt;
선택할 수 있습니다. 다만 스프라이트를 렌더링할 때&lt;br/&gt;
아티팩트가 생길 수 있습니다

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>프리셋을 적용하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>추가</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;변형 이름&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;변형의 이름입니다. 변형이 두 개 이상이면 데이터 파일과 텍스처 파일 이름에 {v}가 포함되어야 합니다. Mosaicry는 변형마다 파일 세트를 하나씩 기록하고 {v}를 변형 이름으로 바꿉니다.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;스케일&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;한 가지 해상도로만 존재하는 스프라이트로 이 변형을 만들 때 Mosaicry가 스프라이트를 확대/축소하는 계수입니다.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;스프라이트 필터&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;이미 스케일된 스프라이트를 다른 시트에 배치합니다. 여러 필터가 일치하면 가장 길게 일치하는 필터가 우선하며, 빈 필터는 모든 스프라이트와 일치합니다.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;최대 텍스처 크기&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;이 변형의 최대 시트 크기이며, 레이아웃 설정의 최대값을 대체합니다.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;소수 값 허용&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;동일 레이아웃을 강제하면 Mosaicry는 모든 변형에서 스프라이트 좌표를 정수로 유지합니다. 이 플래그를 사용하면 소수 값이 허용됩니다.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>알 수 없는 포맷: %1
사용 가능한 포맷: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>알 수 없는 데이터 익스포터 포맷: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>이 파일은 최신 버전의 Mosaicry(%1)로 만들어졌습니다.&lt;br/&gt;MWS 파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>%1을(를) 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>파일 %1을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>ID가 &quot;%1&quot;인 데이터 익스포터를 이 시스템에서 찾을 수 없습니다.&lt;br/&gt;사용자 지정 익스포터를 사용하는 경우 환경 설정의 경로가 익스포터가 저장된 디렉터리를 가리키는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>내부 패딩은 더 이상 지원되지 않습니다. 대신 셰이프 패딩과 트림 여백을 사용하십시오!&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>ATF 텍스처 포맷은 더 이상 지원되지 않습니다!</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>기본 설정을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;기본 설정을 업데이트하려면 &quot;기본값 저장&quot;을 사용하십시오!</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>알 수 없는 익스포터</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>파일 %1이(가) 비어 있습니다: 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>파일 %1은(는) 프로젝트 파일이 아니거나 손상되었습니다. 프로젝트 파일은 XML 문서입니다(이전 바이너리 형식의 프로젝트 파일은 더 이상 지원되지 않습니다).</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>투명 픽셀 유지</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>투명 픽셀이 입력 텍스처에서 출력 텍스처로 변경 없이 복사됩니다</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>투명 픽셀 지우기</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>투명 픽셀의 색상 값을 0(투명한 검정)으로 설정합니다</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>테두리 아티팩트 줄이기</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>투명 픽셀에 가장 가까운 불투명 픽셀의 색상을 적용합니다</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>알파 미리 곱하기</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>모든 색상 값에 알파 값을 곱합니다</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>알파 채널 버리기</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>알파 채널을 255(완전 불투명)로 설정합니다. 색상 채널은 유지됩니다.</translation>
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
        <translation>디더링 없음</translation>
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
        <translation>Floyd Steinberg, 알파 없음</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd Steinberg, 알파 포함</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson, 알파 없음</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson, 알파 포함</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant 낮음</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>PNG-8 전용: 최소 디더링</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant 중간</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>PNG-8 전용: 중간 디더링</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant 높음</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>PNG-8 전용: 강한 디더링</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>선형</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>선형 양자화</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>지각적</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>지각적 양자화</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>낮은 품질, 빠름</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>빠름, 지각적</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>빠름, 더 이상 사용되지 않음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>높은 품질, 느림</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>느림, 지각적</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>느림, 더 이상 사용되지 않음</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>낮은 품질, 빠름</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>빠름, 지각적</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>빠름, 더 이상 사용되지 않음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>높은 품질, 느림</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>느림, 지각적</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>느림, 더 이상 사용되지 않음</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>끔</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>모든 스프라이트를 하나의 텍스처에 패킹합니다</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>필요하면 자동으로 여러 시트에 패킹합니다</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>수동</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>어떤 스프라이트를 어떤 시트에 패킹할지 수동으로 구성합니다</translation>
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
        <translation>32비트, 채널당 8비트, 8비트 투명도</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16비트, 채널당 4비트, 4비트 투명도</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16비트, 채널당 5비트, 1비트 투명도</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20비트, 채널당 5비트, 5비트 투명도</translation>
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
        <translation>24비트, 채널당 8비트, 투명도 없음</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16비트, 빨강 5비트, 초록 6비트, 파랑 5비트, 투명도 없음</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>PVRTC 압축, 픽셀당 2비트</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>PVRTC 압축, 픽셀당 4비트</translation>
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
        <translation>PVRTC2 압축, 픽셀당 2비트</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>PVRTC2 압축, 픽셀당 4비트</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>ETC1 압축</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1 알파 채널만</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>ETC2 압축</translation>
    </message>
    <message>
        <source>ETC2 RGBA</source>
        <translation>ETC2 RGBA</translation>
    </message>
    <message>
        <source>ETC2 Alpha</source>
        <translation>ETC2 알파</translation>
    </message>
    <message>
        <source>DXT1/BC1</source>
        <translation>DXT1/BC1</translation>
    </message>
    <message>
        <source>Compressed with DXT1, 1 bit transparency</source>
        <translation>DXT1로 압축, 1비트 투명도</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>DXT5로 압축, 투명도 포함</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>ASTC 4x4로 압축(픽셀당 8.00비트)</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>ASTC 5x4로 압축(픽셀당 6.40비트)</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>ASTC 5x5로 압축(픽셀당 5.12비트)</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>ASTC 6x5로 압축(픽셀당 4.27비트)</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>ASTC 6x6로 압축(픽셀당 3.56비트)</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>ASTC 8x5로 압축(픽셀당 3.20비트)</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>ASTC 8x6로 압축(픽셀당 2.67비트)</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>ASTC 8x8로 압축(픽셀당 2.00비트)</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>ASTC 10x5로 압축(픽셀당 2.56비트)</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>ASTC 10x6로 압축(픽셀당 2.13비트)</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>ASTC 10x8로 압축(픽셀당 1.60비트)</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>ASTC 10x10로 압축(픽셀당 1.28비트)</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>ASTC 12x10로 압축(픽셀당 1.07비트)</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>ASTC 12x12로 압축(픽셀당 0.89비트)</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>BasisUniversal ETC1S로 압축</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>BasisUniversal UASTC로 압축</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>8비트 투명도</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>8비트 밝기, 8비트 투명도</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>매우 낮은 품질, 매우 빠름</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>낮은 품질, 빠름</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>보통</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>보통 품질</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>좋은 품질, 느림</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>매우 좋은 품질, 매우 느림</translation>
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
        <translation>PNG(32비트)</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8(인덱스)</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG(8비트 인덱스)</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR(Ver.3)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>PowerVR 텍스처 포맷, PVR 버전 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>PowerVR 텍스처 포맷, PVR 버전 3, gzip으로 압축</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>PowerVR 텍스처 포맷, PVR 버전 3, zlib으로 압축, cocos2d 헤더</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>JPG 이미지 포맷, 손실 압축, 투명도 없음</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>24비트 BMP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Targa 이미지 포맷</translation>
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
        <translation>PKM 이미지 포맷, ETC1 압축</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>WebP 무손실 / 손실 포맷</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture(버전 1)</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture(버전 2)</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture(gzip 압축)</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>ASTC 압축 파일</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Basis Universal 압축 파일</translation>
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
        <translation>텍스처 파일</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>ID가 &quot;%1&quot;인 데이터 익스포터를 이 시스템에서 찾을 수 없습니다. 왼쪽 창에서 다른 익스포터를 선택하거나 익스포터를 설치하십시오. 사용자 지정 익스포터를 사용하는 경우 환경 설정의 경로가 익스포터가 저장된 디렉터리를 가리키는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>데이터 파일 사용 안 함</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;은(는) 자동 멀티팩을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>수동 멀티팩 사용</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>멀티팩 사용 안 함</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>선택한 데이터 포맷은 Mosaicry의 템플릿 기반 익스포터 시스템을 보여 주는 예시입니다.&lt;br/&gt;&lt;br/&gt;자세한 내용은 &lt;a href=&apos;%1&apos;&gt;Mosaicry용 익스포터 직접 만들기&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>소스 코드에&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;를 설정하여 cocos2d에서 미리 곱한 알파를 사용하도록 하십시오!</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>소스 코드에&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;를 설정하여 cocos2d-x에서 미리 곱한 알파를 사용하도록 하십시오!</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>폴리곤 스프라이트에는 cocos2d-x V3.9 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>애니메이션 사용 안 함</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>CSS 애니메이션은 멀티팩과 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>CSS 애니메이션은 스프라이트 트리밍과 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>트리밍 사용 안 함</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Unity에서 PVR 텍스처 포맷을 사용할 때는 텍스처도 세로로 뒤집어야 합니다(--flip-y).</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>텍스처 세로 뒤집기</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>데이터 파일과 텍스처 파일은 Unity 프로젝트의 &lt;i&gt;Assets&lt;/i&gt; 폴더 안에 있어야 합니다.&lt;br/&gt;자세한 내용은 &lt;a href=&apos;%1&apos;&gt;Unity 시작하기&lt;/a&gt;를 참조하십시오.</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>&lt;i&gt;스케일링 변형&lt;/i&gt;을 사용하려면 %1 이름에 다음 자리 표시자가 포함되어야 합니다.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - 변형 이름으로 바뀜</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>{v} 추가</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>수동 멀티팩을 사용하려면 %1 이름에 다음 자리 표시자가 포함되어야 합니다.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - 시트 이름으로 바뀜</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>-{n} 추가</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>새 %1 익스포터는 모든 멀티팩 텍스처에 대해 데이터 파일을 하나만 생성합니다. 데이터 파일 이름에 &quot;%2&quot;이(가) 더 이상 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>텍스처 파일 이름은 &quot;.%1&quot;(으)로 끝나야 합니다.</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>.%1(으)로 변경</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>MonoGame 콘텐츠 파이프라인에서는 텍스처 파일과 데이터 파일의 기본 파일 이름이 서로 달라야 합니다.</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>&quot;-texture&quot; 추가</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>%1 이름은 &quot;%2&quot;(으)로 끝나야 합니다.</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>최소 스케일은 0.01입니다</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>0.01로 설정</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>최대 스케일은 10입니다</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>10으로 설정</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>크기 제약 &quot;2의 거듭제곱&quot;이 스케일링 변형의 기본 계수 %1과(와) 충돌합니다. POT 텍스처를 사용하지 않거나 스케일링 변형에서 소수 값을 허용하십시오.</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>POT 제약 사용 안 함</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>동일 레이아웃의 스케일링 변형을 사용하고 있습니다: 텍스처 설정(고정 크기, 크기 제약 등)은 항상 스케일되지 않은 스프라이트 시트(스케일 1.0)에 적용됩니다.</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>고정 크기가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>고정 너비가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>고정 높이가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>&apos;4의 배수&apos; 제약 사용 안 함</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>고정 텍스처 크기가 &lt;i&gt;&apos;4의 배수&apos;&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>고정 텍스처 너비가 &lt;i&gt;&apos;4의 배수&apos;&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>고정 텍스처 높이가 &lt;i&gt;&apos;4의 배수&apos;&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>압축 블록 크기 제약 사용 안 함</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>고정 텍스처 크기가 압축 블록 크기(%1×%2)와 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>고정 텍스처 너비가 압축 블록 너비(%1)와 충돌합니다</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>고정 텍스처 높이가 압축 블록 높이(%1)와 충돌합니다</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>모바일 기기용 최대 텍스처 크기는 2048을 넘지 않아야 합니다. 더 큰 텍스처는 일부 기기에서 표시되지 않거나 스프라이트가 떨려 보일 수 있습니다.</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>최대 텍스처 크기가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>최대 텍스처 너비가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>최대 텍스처 높이가 &lt;i&gt;2의 거듭제곱&lt;/i&gt; 크기 제약과 충돌합니다</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>&quot; 또는 &quot;.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>크기를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>너비를 %1(으)로 설정</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>높이를 %1(으)로 설정</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>간단 설정</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>출력 파일</translation>
    </message>
    <message>
        <source>Framework</source>
        <extracomment>Label of the button that shows and picks the data format</extracomment>
        <translation>프레임워크</translation>
    </message>
    <message>
        <source>Cocos2d-x</source>
        <translation>Cocos2d-x</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>텍스처 파일</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>콘텐츠 보호</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>이미지 포맷</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>텍스처 포맷</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>픽셀 포맷</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>디더링</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>스케일링 변형</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>패킹</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>알고리즘</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>트림 모드</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>멀티팩</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>익스트루드</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>고급 설정 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>데이터를 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>텍스처를 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>데이터 포맷 선택</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>최대 크기는 0보다 큰 정수여야 합니다</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>데이터 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>지원되지 않는 포맷입니다.</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>데이터 파일을 구문 분석하지 못했습니다.&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>지원되지 않는 기능:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>데이터 파일을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>스프라이트를 저장하지 못했습니다!</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>스프라이트 %n개를 저장했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>스프라이트 %n개를 배경 없이 저장했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>스프라이트 %n개를 저장했습니다. %1은(는) 투명도를 저장할 수 없으므로 배경이 유지되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>파일에 스프라이트 %n개가 정의되어 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>시트에서 스프라이트 사각형이 겹칩니다(폴리곤으로 패킹된 시트?). 저장되는 스프라이트에 이웃 스프라이트의 일부가 포함됩니다.</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;스프라이트 시트 분할기&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>행:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>스프라이트 너비:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>스프라이트 높이:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>셰이프 패딩:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>테두리 패딩:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>패딩:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>먼저 스프라이트 시트를 여십시오.</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>데이터 파일</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>단색 배경 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>투명도가 없는 시트의 모서리에서 배경색을 추정하여 미리 보기와 저장되는 스프라이트에서 제거합니다(투명도를 지원하는 포맷만). 그리드 탭에서는 이 옵션이 켜져 있을 때만 빈 셀을 건너뜁니다. 배경을 유지하려는 경우나 단색 타일로 된 시트의 경우에는 끄십시오.</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>출력 디렉터리:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>스프라이트 이름 템플릿:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>스프라이트 저장</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;스프라이트를 저장했습니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>선택한 스프라이트 저장</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>이 시트에는 이미 투명도가 있습니다.</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>제거할 것이 없습니다. 이 시트의 모서리 색상이 하나의 배경색으로 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>시트로 돌아가기</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>스프라이트 선택</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>피벗 포인트</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>마커를 드래그하거나 화살표 키를 사용하십시오(Shift: 10 px).</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>9패치 테두리</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>녹색 선을 드래그하십시오.</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>피벗 포인트</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>피벗 포인트 사용:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>나중에 추가하는 스프라이트에도 이 피벗 포인트 사용</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>스케일링</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>스프라이트별 스케일링:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>9패치 스케일링 사용:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>새 스프라이트의 기본값:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: 파일 또는 폴더가 없습니다</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>치환 형식: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>--ignore-files에 따라 파일을 무시합니다: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>이름 변경됨: %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>추가 중: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>스마트 폴더를 열지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>이미지 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>SpriteSettings</name>
    <message>
        <source>Sprite</source>
        <translation>스프라이트</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>트림 모드</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;트림 / 크롭&lt;/h2&gt;&lt;p&gt;스프라이트 주변의 투명 픽셀을 제거합니다.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;없음&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트를 그대로 유지합니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;트림&lt;/b&gt;&lt;/td&gt;&lt;td&gt;테두리를 제거하며, 사용할 때 스프라이트는 원래 크기를 유지합니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;크롭, 위치 유지&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트가 작아지고 위치가 저장됩니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;크롭, 위치 초기화&lt;/b&gt;&lt;/td&gt;&lt;td&gt;스프라이트가 작아지고 위치가 0/0이 됩니다&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;폴리곤 외곽선&lt;/b&gt;&lt;/td&gt;&lt;td&gt;각 스프라이트의 외곽선을 추적하며, 폴리곤 패커에서 사용됩니다&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;모든 프레임워크가 모든 모드를 지원하지는 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>트림 여백</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;트림 여백&lt;/b&gt;&lt;/p&gt;&lt;p&gt;여백이 0보다 크면 트리밍 후 각 스프라이트 주위에 투명 픽셀로 된 작은 테두리가 남습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>투명도 임계값</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;트림/크롭 임계값&lt;/h2&gt;&lt;p&gt;트리밍할 때 알파 값이 이 임계값보다 낮은 픽셀은 투명한 것으로 간주됩니다.&lt;/p&gt;&lt;p&gt;허용되는 값: 1~255, 기본값은 1입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>트레이서 허용 오차</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;트레이서 허용 오차&lt;/b&gt;&lt;/p&gt;&lt;p&gt;추적된 폴리곤이 스프라이트의 외곽선을 얼마나 가깝게 따르는지를 지정합니다.&lt;/p&gt;&lt;p&gt;값이 크면 일부 투명 영역을 포함하고 정점이 적어집니다. 값이 작으면 많은 정점으로 외곽선을 정확하게 따릅니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>익스트루드</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;익스트루드&lt;/b&gt;&lt;/p&gt;&lt;p&gt;크기를 바꾸지 않고 각 스프라이트의 테두리 픽셀을 반복합니다.&lt;/p&gt;&lt;p&gt;색상 아티팩트와 타일 사이에 깜박이는 선을 방지하는 데 도움이 됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>테두리 패딩</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;테두리 패딩&lt;/h2&gt;&lt;p&gt;스프라이트와 시트 테두리 사이의 투명 픽셀입니다.&lt;/p&gt;&lt;p&gt;기본값은 2입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>셰이프 패딩</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;셰이프 패딩&lt;/h2&gt;&lt;p&gt;스프라이트 사이의 투명 픽셀이며, 스프라이트에 추가되지는 않습니다.&lt;/p&gt;&lt;p&gt;기본값은 2입니다.&lt;/p&gt;&lt;p&gt;2 이상으로 설정하면 OpenGL 렌더링 시 이웃 스프라이트의 픽셀이 섞여 들어오지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>공약수</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;공약수&lt;/h2&gt;&lt;p&gt;스프라이트 크기가 이 값으로 나누어떨어질 때까지 투명 픽셀로 확장됩니다. 1이면 그대로 둡니다. 최대값은 2048입니다.&lt;/p&gt;&lt;p&gt;스프라이트 크기를 같게 하거나 스케일 계수 간에 레이아웃을 동일하게 만듭니다. 트리밍과 크롭에도 영향을 줍니다.&lt;/p&gt;</translation>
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
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>왼쪽 가운데</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>오른쪽 가운데</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>스프라이트 스케일 계수</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>스프라이트별 스케일 계수</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>절대값:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>픽셀 단위 피벗 포인트</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>정규화:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>스프라이트 크기에 대한 상대 피벗 포인트</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>미리 정의:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>미리 정의된 피벗 포인트 위치</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>왼쪽 / 위:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>9패치 스케일링의 왼쪽 + 위쪽 테두리</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>오른쪽 / 아래:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>9패치 스케일링의 오른쪽 + 아래쪽 테두리</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>9패치 스케일링 사용</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>왼쪽 가운데</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>오른쪽 가운데</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>투명 픽셀을 유지합니다</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>트림</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>투명 픽셀을 제거하고 원래 크기를 사용합니다.</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>크롭, 위치 초기화</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>투명 픽셀을 제거하고 트림된 크기를 사용하며 위치를 초기화합니다.</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>크롭, 위치 유지</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>투명 픽셀을 제거하고 트림된 크기를 사용하며 위치를 유지합니다.</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>폴리곤 외곽선</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>스프라이트 윤곽을 폴리곤 경로로 근사합니다.</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>회전됨</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>위치</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>파일</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>스프라이트 설정</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>스프라이트 시트 내보내기</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>오버드로 %1 %, 스프라이트당 삼각형 %2개</translation>
    </message>
</context>
<context>
    <name>SpriteSidebar</name>
    <message>
        <source>Sprites</source>
        <translation>스프라이트</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>시트 추가</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;스프라이트나 폴더를&lt;br&gt;여기에 놓으십시오&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>스프라이트 설정</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>시트 이름 바꾸기</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>시트 제거</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>모두 접기</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>게임 엔진이나
웹 프레임워크를 사용하고 있습니까?</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>모든 프레임워크 표시(%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>아니요, 스프라이트 시트만 만들겠습니다</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>필터 앞의 변수가 비어 있습니다: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>빈 필터: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>알 수 없는 필터: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>태그가 너무 깊게 중첩되었습니다</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>빈 변수 태그</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>빈 블록 태그</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>알 수 없는 태그: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>템플릿 %1에 닫히지 않은 태그가 있습니다. 다음 중 하나가 필요합니다: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>템플릿이 예기치 않게 끝났습니다</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>템플릿 포함이 너무 깊습니다: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>템플릿 이름 %1이(가) 거부되었습니다. 익스포터 폴더 안의 파일만 읽을 수 있습니다</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>템플릿을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>템플릿을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>템플릿이 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>템플릿이 자기 자신을 포함하거나 확장합니다</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>라이브러리 이름 %1이(가) 거부되었습니다</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>%1 태그의 끝에는 &apos;as name&apos;이 필요합니다</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>%1 태그에는 따옴표로 묶은 텍스트 %2개%3이(가) 필요합니다</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> 및 개수 하나</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>%1 태그: %2은(는) 따옴표로 묶은 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>라이브러리 %1의 스크립트 노드에 render 함수가 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>스크립트 라이브러리 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>스크립트 라이브러리 %1이(가) 너무 큽니다</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>스크립트 %1이(가) 자기 자신을 너무 깊게 호출합니다</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>스크립트 %1이(가) %2ms보다 오래 실행되어 중지되었습니다</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>스크립트 라이브러리 %1: %2(스크립트 %3행)</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>&apos;for&apos; 문은 &apos;for x in y&apos; 형식을 사용해야 합니다: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>&apos;for&apos; 태그가 잘못된 인수를 받았습니다: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>if 태그에 조건이 없습니다</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>if 식의 끝에 사용되지 않은 &apos;%1&apos;이(가) 있습니다</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>if 태그의 식이 예기치 않게 끝났습니다</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>if 태그의 이 위치에는 &apos;%1&apos;이(가) 올 수 없습니다</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1에는 인수 두 개가 필요합니다</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>%1의 형식은 &apos;value as name&apos; 또는 &apos;name=value&apos;여야 합니다</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>autoescape 인수는 &apos;on&apos; 또는 &apos;off&apos;여야 합니다</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>&apos;cycle&apos; 태그에는 인수가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>이름이 지정된 cycle &apos;%1&apos;이(가) 없습니다</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>&apos;firstof&apos; 문에는 인수가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>now 태그에는 따옴표로 묶은 포맷 인수가 하나 필요합니다</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>templatetag 인수가 잘못되었습니다. 다음 중 하나여야 합니다: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio에는 인수 세 개가 필요합니다</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>regroup 구문은 &apos;regroup list by attribute as name&apos;입니다</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>오류: include 태그에는 인수가 하나만 필요합니다</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>block 태그에는 인수가 하나 필요합니다</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1이(가) 블록 %2을(를) 닫지 않습니다</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>오류: extends 태그에는 인수가 하나만 필요합니다</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>extends 태그는 템플릿의 맨 처음에만 올 수 있습니다</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>플러그인 라이브러리 &apos;%1&apos;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>&apos;range&apos;의 단계는 양수여야 합니다(%1 아님)</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>&apos;range&apos; 태그에는 인수가 세 개 이상 필요합니다</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>&apos;range&apos; 태그의 인수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>&apos;filter&apos; 태그에는 필터가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos;은(는) 허용되지 않습니다. 대신 &apos;autoescape&apos; 태그를 사용하십시오.</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>&apos;media_finder&apos; 태그에는 인수가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>일부 문자를 해석할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>나머지 부분을 해석할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>l10n_money 태그에는 인수가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>l10n_money_var 태그에는 인수가 세 개 이상 필요합니다</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize_var 태그에는 인수가 두 개 이상 필요합니다: 파일 크기와 이를 저장할 이름</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize 태그에는 최소한 파일 크기가 필요합니다</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>with_locale 태그는 인수 하나(&quot;de_DE&quot;와 같은 로캘 이름)를 받습니다</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>이름이 &apos;%1&apos;인 &apos;block&apos; 태그가 두 번 이상 나타납니다</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>템플릿 확장이 너무 깊습니다: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>extends 태그는 템플릿에 한 번만 나올 수 있습니다</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>&apos;load&apos; 태그에는 인수가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>변수와 속성은 밑줄로 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>%1 태그는 인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup에는 그룹으로 묶을 기준 속성이 필요합니다. %1은(는) 속성이 아닙니다</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; 기본 설정</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>익스포터 정보가 업그레이드됨</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;이 .mws는 더 이상 사용되지 않는 익스포터 ID &lt;tt&gt;%1&lt;/tt&gt;을(를) 사용하며, 이 ID는 이제 새 ID &lt;tt&gt;%2&lt;/tt&gt;(으)로 변환됩니다.&lt;/p&gt;&lt;p&gt;이 안내 메시지가 나타나지 않게 하려면 .mws 파일을 저장하십시오&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>데이터 포맷 선택</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1을(를) 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 파일은 선택 사항입니다. 파일 이름이 비어 있으면 무시됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>스케일링 변형 이름</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>멀티팩 인덱스, 0부터 시작</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>멀티팩 인덱스, 1부터 시작</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>자리 표시자:</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>노멀 맵</translation>
    </message>
</context>
<context>
    <name>TextureSettingsSprites</name>
    <message>
        <source>Sprites</source>
        <translation>스프라이트</translation>
    </message>
</context>
<context>
    <name>TextureSettingsTextureFile</name>
    <message>
        <source>Texture</source>
        <translation>텍스처</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>텍스처를 다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>무손실</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>스프라이트 시트를 여기에 놓으십시오...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>또는</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>스프라이트 시트 열기</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>텍스처 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>스프라이트 시트 텍스처를 엽니다</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>스프라이트 시트 분할기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>스프라이트 시트 열기</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>이미지를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry가 &apos;%1&apos;에서 이미지 데이터를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>스프라이트나 폴더를&lt;br/&gt;여기에 놓으십시오</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>폴더 안의 모든 스프라이트가 추가됩니다.&lt;br/&gt;폴더가 변경되면 스프라이트 시트가&lt;br/&gt;자동으로 업데이트됩니다.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>노멀 맵: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>Phaser나 PixiJS를 사용하고 있습니까? 최상의 호환성을 위해 해당 익스포터를 선택하십시오!</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>PixiJS 사용</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Phaser 2 사용</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Phaser &gt;=3 사용</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>CocosCreator를 사용하고 있습니까? 최상의 호환성을 위해 해당 익스포터를 선택하십시오!</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>CocosCreator 사용</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Cocos2D-x 유지</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>일부 스프라이트가 스프라이트 시트에 비해 너무 큽니다. 최대 텍스처 크기를 늘리거나 스프라이트를 축소하십시오. 트림을 사용하여 스프라이트 주변의 투명 영역을 제거해 볼 수도 있습니다.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>일부 스프라이트가 스프라이트 시트에 비해 너무 큽니다. 최대 텍스처 크기를 늘리거나 스프라이트를 축소하십시오.</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>일부 스프라이트가 스프라이트 시트에 비해 너무 큽니다. 익스트루드를 0으로 설정하면 들어갈 수 있지만, 게임에서 스프라이트 테두리에 아티팩트가 생길 수 있습니다.</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>익스트루드=0으로 설정</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>모든 스프라이트가 스프라이트 시트에 들어가지 않습니다. 멀티팩을 사용하면 여러 스프라이트 시트를 한 번에 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>멀티팩 사용</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>텍스처 포맷 PNG-8을 사용하면 스프라이트 시트 파일 크기를 %1% 줄일 수 있습니다</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>PNG-8 포맷 사용</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>이미지 %n개를 불러올 수 없습니다: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>읽을 수 없는 이미지: %1</translation>
    </message>
</context>
</TS>
