<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>テクスチャフォーマット</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;テクスチャフォーマット&lt;/h2&gt;&lt;p&gt;スプライトシート画像のファイル形式です。使用するフレームワークが読み込める形式を選択してください。&lt;/p&gt;&lt;p&gt;形式によっては、ピクセルフォーマットや品質レベルなどの追加オプションが下に表示されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>テクスチャファイル</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;テクスチャファイル&lt;/h2&gt;&lt;p&gt;スプライトシート画像のファイル名です。ここでは絶対パスで表示され、プロジェクトファイルからの相対パスで保存されます。&lt;/p&gt;&lt;p&gt;自動マルチパックでは、複数のシートが書き出される場合にのみインデックスが付加されます。シートが1枚ならそのままの名前、複数なら name-0、name-1、... になります。常にシートに番号を付けるには {n} または {n1} を追加してください。&lt;/p&gt;&lt;p&gt;手動マルチパックでは、名前に {n} を含める必要があり、シート名に置き換えられます。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;スケーリングバリアント名&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;マルチパックのインデックス（0 から開始）&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;マルチパックのインデックス（1 から開始）&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>JPG 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;JPG 品質&lt;/h2&gt;&lt;p&gt;非可逆 JPG 圧縮の品質です。0 が最低、100 が最高です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>PNG 最適化レベル</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PNG 最適化レベル&lt;/h2&gt;&lt;p&gt;PNG ファイルの可逆最適化です。&lt;/p&gt;&lt;p&gt;0 はテクスチャフォーマットに応じて 32 ビットまたは 8 ビットのファイルを書き出します。&lt;br/&gt;1 は画像を劣化なしで変換できる場合にインデックスカラー（8 ビット）の PNG を書き出します。&lt;br/&gt;2～7 はさらに最適化しますが、時間がかかることがあります。&lt;/p&gt;&lt;p&gt;1 より大きいレベルでは Zopfli 圧縮を使用し、ファイルが 5～10 % 小さくなります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>WebP 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;WebP 品質&lt;/h2&gt;&lt;p&gt;0 は低品質で小さなファイル、100 は高品質で大きなファイルになります。100 を超えると画像は可逆圧縮で保存されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>ピクセルフォーマット</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;画像フォーマット&lt;/h2&gt;&lt;p&gt;テクスチャファイルのピクセルフォーマットです。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;フォーマット&lt;/th&gt;&lt;th&gt;ピクセルあたりのビット数&lt;/th&gt;&lt;th&gt;アルファ&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 ビット&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;なし&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;なし&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA バリアント&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;なし&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA のみ&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 ビット / あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8～0.89&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;可変&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;アルファのみ&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;あり&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>PVR 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PVR 品質&lt;/h2&gt;&lt;p&gt;PVRTCI および PVRTCII コーデックの品質です。0 は低品質・高速、7 は高品質・低速です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>ASTC 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ASTC 品質&lt;/h2&gt;&lt;p&gt;0 は低品質・高速、4 は高品質・低速です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>BasisU 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Basis Universal 品質&lt;/h2&gt;&lt;p&gt;0 は低品質・高速、4 は高品質・低速です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>ETC1 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ETC1 品質&lt;/h2&gt;&lt;p&gt;値を大きくするとパブリッシュに時間がかかることがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC2 Quality</source>
        <translation>ETC2 品質</translation>
    </message>
    <message>
        <source>DXT Quality</source>
        <translation>DXT 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;DXT Quality&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;DXT 品質&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ディザリング&lt;/h2&gt;&lt;p&gt;ディザリングは、色数を減らしたときに生じるバンディングを軽減します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>テクスチャを上下反転</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;テクスチャを上下反転&lt;/h2&gt;&lt;p&gt;ハードウェア圧縮テクスチャを左下から参照するフレームワーク向けに、テクスチャを上下逆さまに保存します。&lt;/p&gt;&lt;p&gt;ハードウェアテクスチャフォーマット（PVR、KTX、KTX2、ZKTX、ASTC、BASIS、DDS、PKM）にのみ適用されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>透明部分の処理</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;アルファの処理&lt;/h2&gt;&lt;p&gt;透明ピクセルの色の値をどのように処理するかを指定します。変更しない、透明な黒にクリアする、最も近い不透明ピクセルの色にする（境界のアーティファクトを軽減します）、またはアルファ値で乗算済みにする、のいずれかです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>コンテンツ保護</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;コンテンツ保護&lt;/h2&gt;&lt;p&gt;スプライトシート画像の一部を暗号化します。メモリは消費せず、読み込み速度への影響もわずかです。&lt;/p&gt;&lt;p&gt;cocos2d のゲームで保護されたシートを読み込むには、2 つのファイルを差し替える必要があります。&lt;/p&gt;</translation>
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
        <translation>タイルマップやアトラス向けのシンプルなアルゴリズム</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>値を小さい順に並べ替えます</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>値を大きい順に並べ替えます</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>最良</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>すべての並べ替え方法を試し、使用領域が最も少ない結果を使用します</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>スプライトを名前で並べ替えます</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>スプライトを幅で並べ替えます</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>スプライトを高さで並べ替えます</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>スプライトを面積（幅*高さ）で並べ替えます</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周長</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>スプライトを周長（幅+高さ）で並べ替えます</translation>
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
        <translation>高性能なパッキングアルゴリズム</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>最良</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>配置可能なすべての位置を試し、使用領域が最も少ない結果を使用します</translation>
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
        <translation>高速</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>2 のべき乗のパッキング値を実際に使用されているサイズまでクロップします</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>テクスチャ使用率が少なくとも 90% になるように内容を再パッキングします</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>最良</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>最良のパッキングを行います。時間がかかることがあります...</translation>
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
        <translation>グリッド / ストリップ</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>ポリゴン</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT（2 のべき乗）</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>2 のべき乗（2、4、8、16、32、...）</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>4 の倍数</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>テクスチャの幅と高さが 4 の倍数になります</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>圧縮ブロックサイズ</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>テクスチャサイズが圧縮ブロックサイズの倍数になります</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>ワード境界に整列</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>テクスチャの幅が 2 の倍数になります（16 ビットフォーマット用）</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>任意のサイズ</translation>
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
        <translation>似たスプライトが多数ある場合の高速パッキング</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>スプライトが選択されていません</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>アニメーションプレビュー</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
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
        <translation>市松模様</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>白</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>ピンク</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>テクスチャのないノーマルマップ: </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>複数のテクスチャに合うノーマルマップ: %1、%2 と組み合わせました</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>スケーリングバリアント名「%1」が無効です。パス区切り文字や「..」を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>不明なエクスポーター: %1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>%1 ファイルのファイル名を設定する必要があります</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>%1 を書き出しています（%2、%3）</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>注意: テクスチャサイズ %1 は圧縮ブロックサイズ %2x%3 の倍数ではありません。互換性を高めるには --size-constraints CompressionBlocksize を使用してください。</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>オプションとプロジェクトファイルの読み込み中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>デバイスまたはパイプであり、ファイルではありません</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>%1 を設定ファイルとして使用できません: %2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>スプライトの更新中に不明な例外が発生しました</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>コンテンツ保護</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;Axmol、Cocos2d-x、Cocos2D 向けのコンテンツ保護&lt;/b&gt;
&lt;p&gt;Mosaicry はスプライトシートを部分的に暗号化できます。これにより、キーを持たずに画像を盗んだ人には使い物にならなくなります。&lt;/p&gt;
&lt;p&gt;利点:&lt;/p&gt;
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
&lt;li&gt;簡単に導入可能（デコーダーはフレームワークのコードに含まれています）&lt;/li&gt;
&lt;li&gt;非常に高速な復号&lt;/li&gt;
&lt;li&gt;安全（128 ビットキーの XXTEA を使用）&lt;/li&gt;
&lt;li&gt;追加のメモリ使用なし&lt;/li&gt;
&lt;/ul&gt;
詳しい情報はこちら:</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Mosaicry コンテンツ保護</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>暗号化キー（128 ビット、16 進数 32 桁）</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>新しいキーを作成</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>クリア / 無効化</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>グローバルキーとして保存</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>グローバルキーを使用</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>%1 ファイルのファイル名が指定されていません</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>%1 を書き出しています</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>マルチパックのファイル名にはプレースホルダー {n} を含める必要があります</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>シート名「%1」に「/」、「\」、「..」を含めることはできません。この名前は出力ファイル %2 の名前になります</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>スケーリングバリアントのファイル名にはプレースホルダー {v} を含める必要があります</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>JSON ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>XML ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>plist ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>この Cocos2d フォーマットのバージョンはサポートされていません。</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>クラス名</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 と %2 は、%4 でどちらも識別子 %3 になります。どちらかの名前を変更してください。</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>スプライト「%1」</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>アニメーション「%1」</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>アニメーション「%1」と「%2」は、%4 でどちらも識別子 %3 になります。どちらかの名前を変更してください。</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>スプライト「%1」と「%2」は、%5 でどちらもアニメーション %4 のフレーム %3 になります。どちらかの名前を変更してください。</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>クラスの関数</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>ヘッダーファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>ヘッダーファイル名 %1 は %2 の #include 行に記述できません。二重引用符または制御文字が含まれています。</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>ソースファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>スプライト %1 の CSS クラス「%2」は別のスプライトで使用されています。「%3」として書き出されます。</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>CSS ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>スプライト名の末尾の .png 拡張子を削除するには「データ / スプライト名をトリム」を使用してください</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>データファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>名前「%1」はアトラスファイルに書き込めません。アトラスの読み込み側は、空白の名前や「:」または改行を含む名前を別のものとして解釈します。</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>Lua ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>スプライト名「%1」には、%2 でフィールドや行を区切る文字が含まれています。ファイルの読み込み側がこのスプライトを見つけられない可能性があります。</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>Gideros 出力ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>AGK ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>Slick2D 定義ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>シート名 %1 には XML で扱えない文字が含まれています。</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>スプライト名 %1 には XML で扱えない文字が含まれています。</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>SpriteKit ではノーマルマップのパッキングはサポートされていません</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>Swift ファイル %1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>名前 %1 には %3 で扱えない文字の片割れ (U+%2) が含まれています。</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>エクスポーターテンプレート %1 の初期化に失敗しました: %2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 の書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>テンプレート %1 の処理中にメモリが不足しました。</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>データフォーマット %1 はこのバージョンでは書き出せません。</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>JSON/HTML 用テキストファイル（ハッシュ形式）</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>JSON データ（ハッシュ形式）</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>JSON/HTML 用テキストファイル（配列形式）</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>JSON データ（配列形式）</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>Unity(R) 用テキストファイル（.txt 拡張子の JSON 形式）</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>JSON データ（ハッシュ形式）、Unity(R) 用に .txt 拡張子を使用</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>V-Play エンジン用 JSON ファイル</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>V-Play 用 JSON データ（ハッシュ形式）</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>Spriter 用 JSON ファイル</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>UnrealEngine / Paper2d 用フォーマット</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>UnrealEngine Paper2d 用スプライトシートフォーマット</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>Phaser 2 用 JSON 配列データ</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>Phaser 用 JSON データ</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>Phaser 2 用 JSON ハッシュデータ</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>PixiJS 用データファイル</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>PixiJS 用 JSON データ</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>melonJS 用データファイル</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>melonJS 用 JSON データ</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>Spark AR Studio 用 JSON ファイル</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>Babylon.js SpriteMap 用 JSON 配列</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>Babylon.js 用 JSON 配列データ</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>Babylon.js SpritePackedManager 用 JSON ハッシュ</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>Babylon.js 用 JSON ハッシュデータ</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>リソースファイル</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>AtlasTexture サブリソースを持つ Godot 4 リソース</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>Phaser 3 マルチアトラス JSON</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>プレーンテキストのスプライト一覧</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>トリムのオフセットを書き出す</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Unity スプライトシートテキスト</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>ヘッダーファイル</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>アトラスバンドル</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Swift クラスファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>AppGameKit 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>AppGameKit 用 txt ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>BHive 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>BHive 用 JSON ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>CEGUI / OGRE 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>CEGUI / OGRE 用 XML ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>Web デザイン向けのシンプルな CSS スプライトフォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>CSS スタイルシートファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>cocos2d-x および Axmol 用 plist フォーマット バージョン 3</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>CocosCreator 用 plist フォーマット</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>cocos2d 用 plist フォーマット バージョン 3</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>cocos2d/cocos2d-x 用 plist ファイル</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>ヘッダーファイル</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>cocos2d-x 用の定義を含むヘッダーファイル</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>cocos2d-x 用の定義を含むソースファイル</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>plist ファイルからピボットポイントを読み込むには cocos2d-x V3.11 以降が必要です。</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>Flame Engine 用テクスチャアトラス</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>Flame 用テクスチャアトラスファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>&lt;%3&gt; の値 %2 は無効です。使用できる値: %4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>バージョン「%2」のエクスポーター %1 を読み込めません。サポートされているバージョン: &quot;1.0&quot;</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>Gideros 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>Gideros mobile 用 txt ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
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
        <translation>データファイル</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>MonoGame.Extended 用 JSON アトラスデータ</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>libGDX 用テクスチャアトラス</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>libGDX 用テクスチャアトラスファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>Moai 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>Moai 用 Lua ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>スプライトシートのみ（データファイルなし）</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>データファイルなしでスプライトシートのみをエクスポートします</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>Slick2D 用フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>Slick2D 用定義ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>Sparrow/Starling SDK 用 XML ファイル</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>Sparrow/Starling SDK 用 XML ファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>Spine 用テクスチャアトラス</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>Spine 用テクスチャアトラスファイル</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>アトラスバンドル</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>すべてのデータファイルと画像ファイルを含む atlasc ディレクトリ</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>ヘッダーファイル</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>スプライトとアニメーションの定義を含むヘッダーファイル</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>SpriteKit 用 plist フォーマット、Objective-C ヘッダーファイル付き</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Swift クラスファイル</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>スプライトとアニメーションの SKTexture オブジェクトを作成するメソッドを持つ Swift クラス</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>SpriteKit 用 plist フォーマット、Swift クラスファイル付き</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>汎用 XML フォーマット</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>シンプルな汎用 XML ファイル</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>アウトラインを表示</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>テクスチャファイル</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>ヘッダーファイル</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>アトラスバンドル</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>Swift クラスファイル</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>リソースファイル</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a kind of file named by its label</comment>
        <extracomment>A kind of file that an exporter of the user&apos;s own names, as it follows &quot;the name of&quot; in your language; %1 is its label, to be quoted (&quot;der Datei „%1“&quot;, &quot;du fichier « %1 »&quot;)</extracomment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>FrameworkRefinementDialog</name>
    <message>
        <source>Refine framework type</source>
        <translation>フレームワークの種類を絞り込む</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>フレームワークの互換性を向上</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>以下のいずれかを使用していますか？ その場合は、より適したエクスポーターを選択してください:</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>そのまま
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>画像を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>画像を開きます</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>サイズ: %1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>コマンドラインツールのインストール</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>コマンドラインクライアントをインストールすると、ターミナル、スクリプト、Makefile から Mosaicry を使用できるようになります。</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>次のパスをシステムパスに追加してください:</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>Mosaicry を呼び出すスクリプトに次の行を追加することで設定できます:</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>コンテンツ保護キー</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>保護された画像を復号できませんでした。</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>有効な 128 ビットの復号キーを入力してください:</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>グローバルキーを使用</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;最大サイズ&lt;/h2&gt;
&lt;p&gt;テクスチャの最大サイズを設定します&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>固定サイズ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;固定サイズ&lt;/h2&gt;
&lt;p&gt;テクスチャの固定サイズを設定します。値を空のままにすると、パッカーがサイズを決定します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>サイズ制約</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;サイズ制約&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;幅と高さは 2 のべき乗です&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;4 の倍数&lt;/b&gt;&lt;/td&gt;&lt;td&gt;幅と高さは 4 の倍数です&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;圧縮ブロックサイズ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;幅と高さはピクセルフォーマットのブロックサイズの倍数です&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ワード境界に整列&lt;/b&gt;&lt;/td&gt;&lt;td&gt;テクスチャの各行は 32 ビット境界から始まります&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;任意のサイズ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;制約なし&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>正方形に強制</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;正方形テクスチャに強制&lt;/h2&gt;
&lt;p&gt;テクスチャのサイズを正方形にします&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>スケーリングバリアント</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;スケーリングバリアント&lt;/h2&gt;
&lt;p&gt;1 回のパブリッシュで、それぞれ独自のスケール係数を持つスプライトシートのバリアントを複数書き出します。&lt;/p&gt;&lt;p&gt;歯車ボタンで設定ダイアログが開きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;スケール&lt;/h2&gt;
&lt;p&gt;スプライトの基本スケール係数で、通常は 1 です。&lt;/p&gt;&lt;p&gt;複数の係数でシートを書き出すには、スケーリングバリアントを使用してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>スケールモード</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;スケールモード&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;スムーズ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スムーズなスケーリング&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;高速&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ニアレストネイバー&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2 倍、3 倍、4 倍のピクセルアート向けスケーリング&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2 倍の Eagle ピクセルアート向けスケーリング&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2 倍の高品質なピクセルアート向けスケーリング&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;アルゴリズム&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトを行に並べます&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;グリッド / ストリップ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトを同じ大きさのセルのグリッド、または 1 本のストリップに並べます&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;最良の矩形パッカー&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ポリゴン&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトをポリゴンアウトラインに沿ってパックします&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>ヒューリスティック</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ヒューリスティック&lt;/h2&gt;
&lt;p&gt;MaxRects が各スプライトを配置する規則です。「最良」はすべてを試し、使用領域が最も少ない結果を採用します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替えの基準</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;並べ替えの基準&lt;/h2&gt;
&lt;p&gt;配置する前のスプライトの順序です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>並べ替えの順序</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;並べ替えの順序&lt;/h2&gt;
&lt;p&gt;配置する前のスプライトの順序です: 昇順または降順。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>パッキング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;パッキング&lt;/h2&gt;
&lt;p&gt;サイズ制約が NPOT または自由のときに、最小のシートを探す時間の長さです:&lt;/p&gt;&lt;p&gt;&lt;b&gt;高速&lt;/b&gt;、&lt;b&gt;良好&lt;/b&gt;、&lt;b&gt;最良&lt;/b&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>グリッドに揃える</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;グリッドに揃える&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;トリムされていないスプライトの左上隅を、この値で割り切れるシート座標に配置します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>旧パッカー</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;旧パッカー&lt;/h2&gt;
&lt;p&gt;以前のバージョンのポリゴンパッカーでパックし、古いプロジェクトのレイアウトを維持します。&lt;/p&gt;&lt;p&gt;チェックを外すと、より高速な新しいパッカーが使用され、レイアウトが変わります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>マルチパック</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;マルチパック&lt;/h2&gt;
&lt;p&gt;スプライトが 1 枚に収まらない場合、複数のシートとデータファイルを書き出します。&lt;/p&gt;&lt;p&gt;シート名にインデックスが付くのは、複数のシートが書き出される場合だけです（name-0、name-1、...）。タグ {n}（0 から）と {n1}（1 から）は常にシートに番号を付けます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>回転を許可</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;回転を許可&lt;/h2&gt;
&lt;p&gt;収まりが良くなる場合にスプライトを 90 度回転します。時計回りか反時計回りかはデータフォーマットによって決まります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>同一スプライトを検出</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;自動エイリアス&lt;/h2&gt;
&lt;p&gt;同一のスプライトはシートに 1 回だけ格納されますが、データファイルにはその都度記載されます。&lt;/p&gt;&lt;p&gt;エイリアスのスプライトにはスタックアイコンが付きます。&lt;/p&gt;</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>デフォルトとして保存</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>現在の設定をデフォルト値として保存します</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>スプライトシートをパブリッシュ</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>現在のスプライトシートをパブリッシュします</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>スプライトシートを強制パブリッシュ</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>現在のスプライトシートを強制的にパブリッシュします</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>スプライトを追加...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>シートに新しいスプライトを追加します</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>スマートフォルダーを追加...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>スプライトを含むフォルダーを追加します</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>スプライトを削除</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>選択したスプライトをスプライトシートから削除します</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>PVR ビューアー...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>PVR ビューアー</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>シートを分割...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>テクスチャスプリッター</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>スプライト設定</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>ピボットポイント、スプライトのスケーリング</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>アニメのプレビュー</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>アニメーションをプレビューします</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>データフォーマット「%1」は使用できません。別のデータフォーマットを選択してください。</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>データフォーマット「%1」ではデータファイルを書き出せません。</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>現在の設定をデフォルトとして保存しますか？</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>新しいプロジェクトはすべてこの値で開始されます。&lt;br&gt;&lt;br&gt;組み込みのデフォルト値は、環境設定の&lt;i&gt;スプライトシートのデフォルト設定をリセット&lt;/i&gt;で復元できます。</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>すべてのフォーマット (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>開くファイルを 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>スプライトフォルダーを開く</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>RAM: </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>収まらないスプライト: %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>空のテクスチャ</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n 枚のシート</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;サイズ %1x%2 のスプライト %7 は、エクストルード %5、ボーダーパディング %6 ではテクスチャ %3x%4 に収まりません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;すべてのスプライトをテクスチャに収められませんでした:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;テクスチャサイズを大きくする&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;スプライトの数を減らす&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;マルチパックを有効にする&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;ボーダーパディングを減らす（現在 %1）&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;シェイプパディングを減らす（現在 %1）&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;エクストルードを減らす（現在 %1）&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>バリアント %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>%n 個の画像を読み込めませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>他のバリアントに問題があります</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>コマンドラインツールのインストール</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>コマンドラインクライアントをインストールします</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>エクスポーターのエラー</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>エクスポーターを読み込めませんでした:&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>エクスポーター</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>フォーマットを選択</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>フォーマットを変換</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;データファイルのフォーマットを選択&lt;/b&gt;&lt;small&gt;&lt;p&gt;データファイルは、シート内のスプライトの座標を含むテキストファイルです。&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>ノーマルマップ</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>同じレイアウトでパック</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;同じレイアウトでパック&lt;/h2&gt;
&lt;p&gt;スプライト画像と対応するノーマルマップを、同じレイアウトで別々のスプライトシートにパックします。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ノーマルマップの自動検出&lt;/h2&gt;&lt;p&gt;ヒューリスティックによって、どの画像がノーマルマップかを判別します。&lt;/p&gt;&lt;p&gt;うまく判別できない場合は、このオプションをオフにして、パスフィルターまたはサフィックスでノーマルマップを指定してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>パスフィルター</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;パスフィルター&lt;/h2&gt;&lt;p&gt;自動検出がオフの場合、ファイルパスにこのテキストを含むすべての画像がノーマルマップとして扱われます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>ノーマルマップのサフィックス</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ノーマルマップのサフィックス&lt;/h2&gt;&lt;p&gt;サフィックスが &lt;tt&gt;_n&lt;/tt&gt; の場合、&lt;tt&gt;sprite.png&lt;/tt&gt; はスプライト、&lt;tt&gt;sprite_n.png&lt;/tt&gt; はそのノーマルマップになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>スプライトシートファイル</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;スプライトシートファイル&lt;/h2&gt;&lt;p&gt;ノーマルマップ用シートのファイル名です。&lt;/p&gt;&lt;p&gt;メインシートのレイアウトを使用するため、追加のデータファイルは書き出されません。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 と %2 が同じファイルを指しています: %3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 が 2 つのスケーリングバリアントで同じファイルを指しています: %2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 が 2 つのスプライトシートで同じファイルを指しています: %2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>テクスチャファイル</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>ノーマルマップのスプライトシートファイル</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>パブリッシュのジャーナル</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>データフォーマット</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;データフォーマット&lt;/h2&gt;
&lt;p&gt;使用するゲーム / Web フレームワークがサポートするデータフォーマットを選択してください&lt;/p&gt;
&lt;p&gt;お使いのフレームワークがまだサポートされていない場合は、独自のデータエクスポーターを作成できます。&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>スプライト名をトリム</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;スプライト名をトリム&lt;/h2&gt;
&lt;p&gt;スプライト名から画像ファイルの拡張子（.png、.tga など）を削除します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>フォルダー名を先頭に付加</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;スマートフォルダー名を先頭に付加&lt;/h2&gt;
&lt;p&gt;スマートフォルダーの名前をスプライト名の一部として先頭に付加します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>アニメーションを自動検出</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;アニメーションの自動検出&lt;/span&gt;&lt;/p&gt;&lt;p&gt;末尾が数字のスプライト（例: walk_001、walk_002、...）は、データファイル内でアニメーションとしてグループ化されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>キャッシュバスティング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;キャッシュバスティングを有効化&lt;/h2&gt;
&lt;p&gt;データファイルに書き込まれるテクスチャファイル名に短いハッシュ（例: &lt;tt&gt;?v=abc123&lt;/tt&gt;）を付加します。テクスチャの内容が変わるたびに、ブラウザーがテクスチャを再読み込みします。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>テクスチャパス</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;テクスチャパス&lt;/h2&gt;
&lt;p&gt;この値を使用して、データファイル内のテクスチャのファイル名の前にパスを付加できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>フィルタリング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;フィルタリング&lt;/h2&gt;
&lt;p&gt;LibGDX エクスポーターのフィルタリング値を設定します。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>空き領域の最適化に失敗しました: %1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>不明なエラーにより空き領域の最適化に失敗しました。</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>パッキング時間: %1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>最良の結果: %1x%2。最適化しています...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>空き領域を最適化しています</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>不明なエクスポーター</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>不明な例外を検出しました。報告先: </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX は 1 以上である必要があります</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY は 1 以上である必要があります</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>ポリゴントリミングを使用している場合、同一レイアウトの強制はサポートされていません</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>トレーサーの許容値を負にすることはできません。指定値: %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>変更されたファイルを確認しています</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>入力ファイルの内容は同じです。処理は不要です</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>レイアウトを計算しています</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>%1 のレイアウトを計算しています</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>出力ファイルは入力ファイルより新しいため、処理は不要です</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>不明なエクスポーター %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>スプライトシートは書き出されませんでした</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>ファイル名が設定されていません。</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>中断されたパブリッシュの出力を復元しました</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>スプライトシートのファイル名が変更されました: %1 は書き出されなくなりました。
新しい出力ファイル名を確認し、古い名前を参照しているコード、シーン、スクリプトを更新してください。</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>一部のスプライトが大きすぎて、テクスチャ %1x%2（エクストルード %3、ボーダーパディング %4）に収まりません:</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>解決方法:</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - テクスチャサイズを大きくする（最小 %1x%2）</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - ボーダーパディングを小さくする（現在 %1）</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - エクストルードを小さくする（現在 %1）</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>次のスプライトをパックする領域が残っていません:</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - テクスチャサイズを大きくする（現在 %1x%2）</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - スプライトの数を減らす</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - マルチパックを有効にする</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - シェイプパディングを小さくする（現在 %1）</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>バリアント「%3」の結果のスプライトシートは %1x%2 です</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>結果のスプライトシートは %1x%2 です</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>バリアント「%1」の結果のスプライトシート:</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>結果のスプライトシート:</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>バリアント「%1」の結果のスプライトシートは空です</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>結果のスプライトシートは空です</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>収まらないスプライト: %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n 個のスプライトをスプライトシートにパックできません</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>スプライトフォルダーの読み込み中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>スプライトの読み込み中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>スプライトの準備中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>シートとデータファイルの書き込み中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>スプライトのパッキング中にメモリが不足しました。</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>%1 の読み込み中にメモリが不足しました。</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>中止しています。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>データ収集の有効・無効にかかわらず、識別子なしで送信される情報: アップデートの確認では、プログラムのバージョン、ベータ版アップデートの希望の有無、オペレーティングシステムとそのバージョン、インターフェイスの言語を送信します。Web サイトからのヘルプ項目は、プログラムのバージョン、データフォーマット（プログラムに同梱のフォーマットのみ）、インターフェイスの言語、フィードのバージョンを付けて取得されます。</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>ランダムなユーザー識別子: %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>カスタムエクスポーターを追加して、独自のデータフォーマットに対応できます。</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>エクスポーターのディレクトリを変更した後は Mosaicry を再起動してください。</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>カスタムエクスポーターのディレクトリ:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>グリッドの色:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>（Mosaicry の再起動が必要）</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>パブリッシュダイアログを自動的に閉じる</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>ユーザーインターフェイス</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>無視されたグローバル警告:</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>スプライトシートのデフォルト設定:</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>すべてのアプリケーション設定:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>構成をリセット</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mosaicry のアップデート&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>ベータ版のアップデートを含める（ベータ版では常に有効）</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>データ収集を有効にする</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>アップデート &amp;&amp; プライバシー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>言語が変更されました</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>新しい言語を適用するには、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>保存したデフォルト値をリセットしますか？</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>保存したデフォルト値を工場出荷時の設定に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>すべての設定をリセットしますか？</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>Mosaicry をリセットしますか？</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry は終了し、保存されていない変更はすべて失われます！</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>サポートされていないファイルの種類です。</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>サポートされていないファイルの種類: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>%n 個のファイルをスキップしました！</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>項目を削除できません</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>次の項目はスマートフォルダー内にあるため削除できません。
削除するには、ファイルシステム上で移動するか、シートからスマートフォルダーを削除してください。

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>パブリッシュ...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>パブリッシュしています...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>警告を非表示</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>成功したらダイアログを自動的に閉じる</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>待機しています...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>処理しています...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>中止しました。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 件のエラー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n 件の警告</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>パブリッシュに失敗しました: ファイルは書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>画像フォーマット</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>この名前のノーマルマップは既に存在します</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>スプライト名は既に使用されています</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>画像を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>同一レイアウトの基本係数を算出できません。スケール係数を調整するか、一部のスケール係数で端数を許可してください</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>スプライトを規則的なグリッドに配置します。セルのサイズは最大のスプライトで決まります</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>オプション --%1（%2）は除外されます。同じ名前のオプションが既に存在します。</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>オプション --%1 には値が必要です</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>--%1 の値が無効です: %2。%4 以上の%3が必要です</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>--%1 の値が無効です: %2。%4 以下の%3が必要です</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>--%1 の値が無効です: %2。%3が必要です</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>整数</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>符号なし整数</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>浮動小数点数</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>--%1 の値が無効です: &apos;%2&apos;。x,y 座標が必要です</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>--%1 に指定された色の値が無効です。
16 進数（0-9、a-f）2 桁を 3 組使用してください。各組は赤、緑、青の順に
色チャンネルを表します。例: ff0000 = 赤、ffffff = 白、000000 = 黒</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>フォーマット「%1」では --enable-rotation を使用できません。このフォーマットは回転したスプライトをサポートしていません。</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>ATF テクスチャフォーマットはサポートされなくなりました！</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>ppm の内部フォーマットを判別できません。--texture-format (ppm_ascii|ppm_binary) を使用してください</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>不明なフォーマット: %1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>--auto-sd はサポートされなくなりました。代わりに --variant オプションを使用してください。</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant は非推奨です。代わりに --variant オプションを使用してください。</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension は非推奨です。代わりにファイル名のプレースホルダーとして {v} を使用してください。</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: 値には少なくとも &lt;scale&gt;:&lt;extension&gt; が必要です。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant: 最初の値は浮動小数点数（スケール）である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant: スケールは 0.01～10.0 の範囲である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant: 幅が指定されていますが、高さがありません</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant: 値は &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]] の形式である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env: 環境変数 %1 が設定されていません</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>--png-opt-level の最適化レベル: [0..7]（0=オフ、7=最大、2=デフォルト）</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>pkm 出力フォーマットは ETC1_RGB、ETC1_A、ETC2_RGB、ETC2_RGBA でのみサポートされています（現在: %1）</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>--opt565 はサポートされなくなりました。代わりに --pixel-format RGB565 を使用してください。</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>--opt4444 はサポートされなくなりました。代わりに --pixel-format RGBA4444 を使用してください。</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>このピクセルフォーマットではこのディザリングの種類は使用できません。次のいずれかを使用してください: </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr は非推奨です。代わりに --flip-y を使用してください。</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y はテクスチャフォーマット「%1」では効果がありません。反転されるのはハードウェアテクスチャフォーマット（pvr、ktx、ktx2、zktx、astc、basis、dds、pkm）のみです。</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>ContentProtection のキーは 128 ビット（16 進数 32 桁）である必要があります</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>ContentProtection のキーは 128 ビット（16 進数 32 桁 [0-9A-F]）である必要があります</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection は現在 .pvr.ccz でのみサポートされています</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; は非推奨です。代わりに &quot;--data &lt;filename&gt; --format cocos2d&quot; を使用してください。</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>出力ファイルを指定するか、--texture-format を使用してください</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>出力ファイルの拡張子 &apos;%1&apos; が &apos;%2&apos; と一致しません（--texture-format %3）</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>%1 を列挙型 %2 の値として書き込めません</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 は列挙型 TextureFormat の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 は列挙型 OutputFormat の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 は列挙型 DxtCompressionMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 は列挙型 JpegXrColorMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 は列挙型 PvrCompressionQuality の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 は列挙型 Etc1CompressionQuality の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 は列挙型 Etc2CompressionQuality の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 は列挙型 DitherType の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 は列挙型 AlphaHandling の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 は列挙型 MultiPackMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 は列挙型 TrimMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 は列挙型 PivotPoint の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 は列挙型 AlgorithmId の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 は列挙型 AlgorithmFreeSizeMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 は列挙型 SizeConstraints の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 は列挙型 Heuristic の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 は列挙型 SortBy の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 は列挙型 Order の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 は列挙型 Filtering の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 は列挙型 ScaleMode の要素ではありません。使用できる値: %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>&lt;%2&gt; 内の数値「%1」が無効です（%3 行目）</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>型 %1 のノードを %2 として解析しようとしています（%3 行目）</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt; の内容が無効です</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt; の内容が無効です</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt; に &lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>&lt;key&gt; がありません</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>不明なアルゴリズム</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>不明なアルゴリズム: %1
使用可能なアルゴリズム: %2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>エイリアスを収集しています</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>スプライトデータを同期しています</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>並べ替えています</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>スプライトを最適化しています</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>固定サイズの幅がサイズ制約 POT と矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>固定サイズの高さがサイズ制約 POT と矛盾しています。</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>サイズ制約 POT が基本係数（%1）と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>固定テクスチャ幅がサイズ制約「4 の倍数」と矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>固定テクスチャ高さがサイズ制約「4 の倍数」と矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>固定テクスチャ幅が圧縮ブロックサイズ（%1）と矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>固定テクスチャ高さが圧縮ブロックサイズ（%1）と矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>固定サイズの幅がワード境界に整列したテクスチャと矛盾しています。</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>固定サイズの幅が「正方形に強制」と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>固定サイズの高さが「正方形に強制」と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>固定幅は基本係数（%1）の倍数である必要があります</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>固定高さは基本係数（%1）の倍数である必要があります</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>固定テクスチャ幅: エクスポーターでは幅を %1 の倍数にする必要があります</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>固定テクスチャ高さ: エクスポーターでは高さを %1 の倍数にする必要があります</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>パッキング中にメモリが不足しました。最大テクスチャサイズまたはシェイプパディングを小さくしてください。</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>シェイプパディング %1 はポリゴンパッカーには大きすぎます。最大値は %2 です。</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>ボーダーパディング %1 はポリゴンパッカーには大きすぎます。最大値は %2 です。</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>&apos;%1&apos; をパックできません（シェイプがありません）。%2 までお問い合わせください</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>パッキング: 試行 %1 / %2</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>エクスポーター %1: ファイルタイプ %2 は既に設定されています</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>データ型 %1 の情報が見つかりません</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>Unity プロジェクトに &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; を追加してください。&lt;br&gt;詳しくは &lt;a href=&apos;%2&apos;&gt;Unity 入門&lt;/a&gt; を参照してください。</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant: 幅は整数である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant: 幅は 1 以上である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant: 高さは整数である必要があります。指定値: %1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant: 高さは 1 以上である必要があります。指定値: %1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>スムーズ</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>高速</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>高速（ニアレストネイバー）</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x（2 倍固定のアップスケーリング）</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x（3 倍固定のアップスケーリング）</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x（4 倍固定のアップスケーリング）</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x（2 倍固定のアップスケーリング）</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x（2 倍固定のアップスケーリング）</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>端数を許可</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>バリアント名</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>スプライトフィルター</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>最大テクスチャサイズ</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>同一レイアウト</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>最小スケールは 0.01 です</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>0.01 に設定</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>最大スケールは 10 です</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>10 に設定</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>この名前のバリアントは既に存在します</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>スケーリングバリアント</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;スケーリングバリアント&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>適用</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>同一レイアウトを強制</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>共通係数:</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>汎用 @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>汎用 @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>汎用 -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>汎用 -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>フォルダー: /hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>フォルダー: /hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>スケーリングバリアントなし</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>同一レイアウトの強制は、スプライトフィルターまたは
ポリゴントリミングと組み合わせて使用できません。</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>共通係数: エラー</translation>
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

1..64 ピクセルの範囲内で、スケーリングの&lt;br/&gt;
共通係数を算出できませんでした。&lt;br/&gt;&lt;br/&gt;

次の例のように、整数値になるスケール係数を&lt;br/&gt;
選択してください
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

他の係数でも機能する場合があります:
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

最後の手段として、&lt;em&gt;端数を許可&lt;/em&gt; を選択して一部の係数で&lt;br/&gt;
端数を許可することもできますが、&lt;br/&gt;
スプライトにアーティファクトが生じる可能性があります。

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>共通係数: %1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3（端数として許可）&lt;/td&gt;&lt;/tr&gt;</translation>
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

このスプライトシートの共通係数は %1 です。&lt;br/&gt;&lt;br/&gt;

つまり、この値の倍数であるすべての値は、&lt;br/&gt;
スケール係数を掛けると&lt;br/&gt;
整数になります。例:&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

パディングはすべてこの値から算出され、スプライトも&lt;br/&gt;
この係数の倍数になるようにパディングされます。&lt;br/&gt;&lt;br/&gt;

値が大きすぎる場合は、個々のスケール係数で &lt;em&gt;端数を許可&lt;/em&gt; を&lt;br/&gt;
選択できます。ただし、スプライトの描画時に&lt;br/&gt;
アーティファクトが生じる可能性があります

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>プリセットを適用できませんでした</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;バリアント名&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;バリアントの名前です。バリアントが複数ある場合、データファイル名とテクスチャファイル名に {v} を含める必要があります。Mosaicry はバリアントごとに 1 組のファイルを書き出し、{v} をバリアント名に置き換えます。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;スケール&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;1 つの解像度でしか存在しないスプライトからこのバリアントを作成する際に、Mosaicry がスプライトを拡大縮小する係数です。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;スプライトフィルター&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;スケール済みのスプライトを別のシートに配置します。複数のフィルターに一致する場合は最も長く一致したものが優先され、空のフィルターはすべてのスプライトに一致します。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;最大テクスチャサイズ&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;このバリアントの最大シートサイズです。レイアウト設定の最大値の代わりに使用されます。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;端数を許可&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;同一レイアウトを強制している場合、Mosaicry はすべてのバリアントでスプライトの座標を整数に保ちます。このフラグを有効にすると端数が許可されます。&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>不明なフォーマット: %1
使用可能なフォーマット: %2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>不明なデータエクスポーターのフォーマット: %1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>このファイルは新しいバージョンの Mosaicry（%1）で作成されました。&lt;br/&gt;MWS ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>%1 を保存できません</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>ファイル %1 を読み込み用に開けません: %2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>ID「%1」のデータエクスポーターがこのシステムに見つかりませんでした。&lt;br/&gt;カスタムエクスポーターを使用している場合は、環境設定のパスがエクスポーターの保存先ディレクトリを指していることを確認してください。</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>内部パディングはサポートされなくなりました。代わりにシェイプパディングとトリムマージンを使用してください！&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>ATF テクスチャフォーマットはサポートされなくなりました！</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>デフォルト設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;デフォルト設定を更新するには「デフォルトとして保存」を使用してください！</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>不明なエクスポーター</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>ファイル %1 は空です: プロジェクトファイルではありません。</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>ファイル %1 はプロジェクトファイルではないか、破損しています。プロジェクトファイルは XML 文書です（旧バイナリ形式のプロジェクトファイルはサポートされなくなりました）。</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>透明ピクセルを保持</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>透明ピクセルは入力テクスチャから出力テクスチャへ変更なしでコピーされます</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>透明ピクセルをクリア</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>透明ピクセルの色の値を 0（透明な黒）に設定します</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>境界のアーティファクトを軽減</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>透明ピクセルに最も近い不透明ピクセルの色を設定します</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>アルファを乗算済みにする</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>すべての色の値にアルファ値を乗算します</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>アルファチャンネルを破棄</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>アルファチャンネルを 255（完全に不透明）に設定します。カラーチャンネルは保持されます。</translation>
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
        <translation>ディザリングなし</translation>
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
        <translation>Floyd Steinberg、アルファなし</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd Steinberg、アルファあり</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson、アルファなし</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson、アルファあり</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant 低</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>PNG-8 のみ: 最小限のディザリング</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant 中</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>PNG-8 のみ: 中程度のディザリング</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant 高</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>PNG-8 のみ: 強いディザリング</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>線形</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>線形量子化</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>知覚的</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>知覚的量子化</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc1CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>低品質、高速</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>高速、知覚的</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>高速、非推奨</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>高品質、低速</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>低速、知覚的</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>低速、非推奨</translation>
    </message>
</context>
<context>
    <name>SettingsBase_Etc2CompressionQuality</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>低品質、高速</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>高速、知覚的</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>高速、非推奨</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>高品質、低速</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>低速、知覚的</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>低速、非推奨</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>すべてのスプライトを 1 枚のテクスチャにパックします</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>必要に応じて自動的に複数のシートにパックします</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>手動</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>どのスプライトをどのシートにパックするかを手動で設定します</translation>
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
        <translation>32 ビット、8 ビット/チャンネル、8 ビットの透明度</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 ビット、4 ビット/チャンネル、4 ビットの透明度</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 ビット、5 ビット/チャンネル、1 ビットの透明度</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 ビット、5 ビット/チャンネル、5 ビットの透明度</translation>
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
        <translation>24 ビット、8 ビット/チャンネル、透明度なし</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 ビット、赤 5 ビット、緑 6 ビット、青 5 ビット、透明度なし</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>PVRTC 圧縮、ピクセルあたり 2 ビット</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>PVRTC 圧縮、ピクセルあたり 4 ビット</translation>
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
        <translation>PVRTC2 圧縮、ピクセルあたり 2 ビット</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>PVRTC2 圧縮、ピクセルあたり 4 ビット</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>ETC1 圧縮</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>ETC1 アルファチャンネルのみ</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>ETC2 圧縮</translation>
    </message>
    <message>
        <source>ETC2 RGBA</source>
        <translation>ETC2 RGBA</translation>
    </message>
    <message>
        <source>ETC2 Alpha</source>
        <translation>ETC2 アルファ</translation>
    </message>
    <message>
        <source>DXT1/BC1</source>
        <translation>DXT1/BC1</translation>
    </message>
    <message>
        <source>Compressed with DXT1, 1 bit transparency</source>
        <translation>DXT1 で圧縮、1 ビットの透明度</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>DXT5 で圧縮、透明度あり</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>ASTC 4x4 で圧縮（8.00 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>ASTC 5x4 で圧縮（6.40 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>ASTC 5x5 で圧縮（5.12 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>ASTC 6x5 で圧縮（4.27 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>ASTC 6x6 で圧縮（3.56 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>ASTC 8x5 で圧縮（3.20 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>ASTC 8x6 で圧縮（2.67 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>ASTC 8x8 で圧縮（2.00 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>ASTC 10x5 で圧縮（2.56 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>ASTC 10x6 で圧縮（2.13 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>ASTC 10x8 で圧縮（1.60 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>ASTC 10x10 で圧縮（1.28 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>ASTC 12x10 で圧縮（1.07 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>ASTC 12x12 で圧縮（0.89 ビット/ピクセル）</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>BasisUniversal ETC1S で圧縮</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>BasisUniversal UASTC で圧縮</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>8 ビットの透明度</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>8 ビットの輝度、8 ビットの透明度</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>非常に低</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>非常に低品質、非常に高速</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>低</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>低品質、高速</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>標準品質</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>高</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>良好な品質、低速</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>最良</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>非常に良好な品質、非常に低速</translation>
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
        <translation>PNG（32 ビット）</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8（インデックスカラー）</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG（8 ビット インデックスカラー）</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR（Ver.3）</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>PowerVR テクスチャフォーマット、PVR バージョン 3</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>PowerVR テクスチャフォーマット、PVR バージョン 3、gzip で圧縮</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>PowerVR テクスチャフォーマット、PVR バージョン 3、zlib で圧縮、cocos2d ヘッダー付き</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>JPG 画像フォーマット、非可逆圧縮、透明度なし</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>24 ビット BMP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Targa 画像フォーマット</translation>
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
        <translation>PKM 画像フォーマット、ETC1 圧縮</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>WebP 可逆 / 非可逆フォーマット</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture（バージョン 1）</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture（バージョン 2）</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture（gzip 圧縮）</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>ASTC 圧縮ファイル</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Basis Universal 圧縮ファイル</translation>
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
        <translation>テクスチャファイル</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>ID「%1」のデータエクスポーターがこのシステムに見つかりませんでした。左側のペインで別のエクスポーターを選択するか、エクスポーターをインストールしてください。カスタムエクスポーターを使用している場合は、環境設定のパスがエクスポーターの保存先ディレクトリを指していることを確認してください。</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>データファイルを無効化</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; は自動マルチパックをサポートしていません。</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>手動マルチパックを使用</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>マルチパックを無効化</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>選択したデータフォーマットは、Mosaicry のテンプレートベースのエクスポーターシステムのデモです。&lt;br/&gt;&lt;br/&gt;詳しくは &lt;a href=&apos;%1&apos;&gt;Mosaicry 用の独自エクスポーターを作成する&lt;/a&gt; を参照してください。</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>ソースコードに&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;を記述して、cocos2d で乗算済みアルファを有効にしてください！</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>ソースコードに&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;を記述して、cocos2d-x で乗算済みアルファを有効にしてください！</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>ポリゴンスプライトには cocos2d-x V3.9 以降が必要です。</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>アニメーションを無効化</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>CSS アニメーションはマルチパックと併用できません。</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>CSS アニメーションはスプライトのトリミングと併用できません。</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>トリミングを無効化</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>Unity で PVR テクスチャフォーマットを使用する場合は、テクスチャを上下反転（--flip-y）する必要もあります。</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>テクスチャを上下反転</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>データファイルとテクスチャファイルは、Unity プロジェクトの &lt;i&gt;Assets&lt;/i&gt; フォルダー内に配置する必要があります。&lt;br/&gt;詳しくは &lt;a href=&apos;%1&apos;&gt;Unity 入門&lt;/a&gt; を参照してください。</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>&lt;i&gt;スケーリングバリアント&lt;/i&gt;を使用するには、%1の名前に次のプレースホルダーを含める必要があります。&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - バリアント名に置き換えられます</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>{v} を追加</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>手動マルチパックを使用するには、%1の名前に次のプレースホルダーを含める必要があります。&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - シート名に置き換えられます</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>-{n} を追加</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>新しい %1 エクスポーターは、すべてのマルチパックテクスチャに対して 1 つのデータファイルのみを生成します。データファイル名に「%2」は不要になりました。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>テクスチャファイル名の末尾は「.%1」である必要があります。</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>.%1 に変更</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>MonoGame コンテンツパイプラインでは、テクスチャファイルとデータファイルのベースファイル名を別々にする必要があります。</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>「-texture」を追加</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>%1の名前の末尾は「%2」である必要があります。</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>最小スケールは 0.01 です</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>0.01 に設定</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>最大スケールは 10 です</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>10 に設定</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>サイズ制約「2 のべき乗」が、スケーリングバリアントの基本係数 %1 と矛盾しています。POT テクスチャを無効にするか、スケーリングバリアントで端数を許可してください。</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>POT 制約を無効化</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>同一レイアウトのスケーリングバリアントを使用しています: テクスチャ設定（固定サイズ、サイズ制約など）は、常にスケールされていないスプライトシート（スケール 1.0）に適用されます。</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定サイズが &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定幅が &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定高さが &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>「4 の倍数」制約を無効化</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定テクスチャサイズが&lt;i&gt;「4 の倍数」&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定テクスチャ幅が&lt;i&gt;「4 の倍数」&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定テクスチャ高さが&lt;i&gt;「4 の倍数」&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>圧縮ブロックサイズの制約を無効化</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>固定テクスチャサイズが圧縮ブロックサイズ（%1×%2）と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>固定テクスチャ幅が圧縮ブロックの幅（%1）と矛盾しています</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>固定テクスチャ高さが圧縮ブロックの高さ（%1）と矛盾しています</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>モバイルデバイス向けの最大テクスチャサイズは 2048 を超えないようにしてください。これより大きいテクスチャは、一部のデバイスで表示されなかったり、スプライトが揺れて見えたりする場合があります。</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>最大テクスチャサイズが &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>最大テクスチャ幅が &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>最大テクスチャ高さが &lt;i&gt;2 のべき乗&lt;/i&gt;のサイズ制約と矛盾しています</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>」または「.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>サイズを %1 に設定</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>幅を %1 に設定</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>高さを %1 に設定</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>シンプル設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>出力ファイル</translation>
    </message>
    <message>
        <source>Framework</source>
        <extracomment>Label of the button that shows and picks the data format</extracomment>
        <translation>フレームワーク</translation>
    </message>
    <message>
        <source>Cocos2d-x</source>
        <translation>Cocos2d-x</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>テクスチャファイル</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>コンテンツ保護</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>画像フォーマット</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>テクスチャフォーマット</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>ピクセルフォーマット</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>スケーリングバリアント</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>パッキング</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>トリムモード</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>マルチパック</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>エクストルード</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>詳細設定 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>データの保存先...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>テクスチャの保存先...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>データフォーマットを選択</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>最大サイズは 0 より大きい整数である必要があります</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>データファイルが見つかりません。</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>サポートされていないフォーマットです。</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>データファイルを解析できませんでした。&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>サポートされていない機能:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>データファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>スプライトの保存に失敗しました！</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>%n 個のスプライトを保存しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>%n 個のスプライトを背景なしで保存しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>%n 個のスプライトを保存しました。%1 は透明度を保存できないため、背景は残されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>ファイルには %n 個のスプライトが定義されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>シート内でスプライトの矩形が重なっています（ポリゴンでパックされたシート？）。保存されるスプライトには隣のスプライトの一部が含まれます。</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;スプライトシートスプリッター&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>スプライトの幅:</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>スプライトの高さ:</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>シェイプパディング:</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>ボーダーパディング:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>パディング:</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>まずスプライトシートを開いてください。</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>単色の背景を削除(&amp;R)</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>透明度のないシートの四隅から背景色を推測し、プレビューと保存されるスプライトから削除します（透明度に対応したフォーマットのみ）。［グリッド］タブでは、このオプションがオンの場合にのみ空のセルがスキップされます。背景を残す場合や、単色のタイルで構成されたシートの場合はオフにしてください。</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>出力ディレクトリ:</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>スプライト名のテンプレート:</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>スプライトを保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;スプライトを保存しました。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>選択したスプライトを保存</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>このシートには既に透明度があります。</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>削除するものがありません。このシートの四隅の色が 1 つの背景色に一致しません。</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>シートに戻る</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>スプライトを選択</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>ピボットポイント</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>マーカーをドラッグするか、矢印キーを使用します（Shift: 10 px）。</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>9 パッチの境界</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>緑の線をドラッグします。</translation>
    </message>
</context>
<context>
    <name>SpriteEditorSideBar</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <extracomment>Heading of the sprite&apos;s pivot point settings</extracomment>
        <translation>ピボットポイント</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>ピボットポイントを有効化:</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>後で追加するスプライトにもこのピボットポイントを使用</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>スケーリング</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>スプライト固有のスケーリング:</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>9 パッチスケーリングを有効化:</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>新しいスプライトのデフォルト:</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1: ファイルまたはフォルダーが存在しません</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>置換の形式: &lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>--ignore-files によりファイルを無視します: %1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>名前を変更しました: %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>追加しています: %1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>スマートフォルダーを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>画像を読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>SpriteSettings</name>
    <message>
        <source>Sprite</source>
        <translation>スプライト</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>トリムモード</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;トリム / クロップ&lt;/h2&gt;&lt;p&gt;スプライトの周囲の透明ピクセルを削除します。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;なし&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトをそのまま保持します&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;トリム&lt;/b&gt;&lt;/td&gt;&lt;td&gt;周囲を削除します。使用時のスプライトは元のサイズのままです&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;クロップ、位置を保持&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトは小さくなり、位置が保存されます&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;クロップ、位置をリセット&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スプライトは小さくなり、位置は 0/0 になります&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ポリゴンアウトライン&lt;/b&gt;&lt;/td&gt;&lt;td&gt;各スプライトのアウトラインをトレースします。ポリゴンパッカーで使用されます&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;すべてのフレームワークがすべてのモードをサポートしているわけではありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>トリムマージン</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;トリムマージン&lt;/b&gt;&lt;/p&gt;&lt;p&gt;マージンが 0 より大きい場合、トリム後の各スプライトの周囲に透明ピクセルの小さな余白が残されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>透明度のしきい値</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;トリム / クロップのしきい値&lt;/h2&gt;&lt;p&gt;トリム時に、アルファ値がこのしきい値未満のピクセルは透明として扱われます。&lt;/p&gt;&lt;p&gt;使用できる値: 1～255、デフォルトは 1 です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>トレーサーの許容値</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;トレーサーの許容値&lt;/b&gt;&lt;/p&gt;&lt;p&gt;トレースしたポリゴンがスプライトのアウトラインにどれだけ忠実に沿うかを指定します。&lt;/p&gt;&lt;p&gt;値を大きくすると透明な領域が一部含まれ、頂点が少なくなります。値を小さくすると多くの頂点でアウトラインに正確に沿います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>エクストルード</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;エクストルード&lt;/b&gt;&lt;/p&gt;&lt;p&gt;サイズを変えずに、各スプライトの境界のピクセルを繰り返します。&lt;/p&gt;&lt;p&gt;色のアーティファクトや、タイル間のちらつく線を防ぐのに役立ちます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>ボーダーパディング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ボーダーパディング&lt;/h2&gt;&lt;p&gt;スプライトとシートの境界との間の透明ピクセルです。&lt;/p&gt;&lt;p&gt;デフォルトは 2 です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>シェイプパディング</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;シェイプパディング&lt;/h2&gt;&lt;p&gt;スプライト間の透明ピクセルです。スプライト自体には追加されません。&lt;/p&gt;&lt;p&gt;デフォルトは 2 です。&lt;/p&gt;&lt;p&gt;2 以上の値にすると、OpenGL の描画時に隣接するスプライトのピクセルが混入するのを防げます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>公約数</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;公約数&lt;/h2&gt;&lt;p&gt;スプライトのサイズを、この値で割り切れるまで透明ピクセルで拡張します。1 の場合は変更しません。最大値は 2048 です。&lt;/p&gt;&lt;p&gt;スプライトのサイズを揃えたり、スケール係数間でレイアウトを同一にしたりできます。トリミングとクロップにも影響します。&lt;/p&gt;</translation>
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
        <translation>左上</translation>
    </message>
    <message>
        <source>Top center</source>
        <translation>中央上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>左中央</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>中央</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>中央下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>スプライトのスケール係数</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>スプライト固有のスケール係数</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>絶対値:</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>ピクセル単位のピボットポイント</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>正規化:</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>スプライトサイズに対する相対的なピボットポイント</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>定義済み:</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>定義済みのピボットポイント位置</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>左 / 上:</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>9 パッチスケーリングの左 + 上の境界</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>右 / 下:</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>9 パッチスケーリングの右 + 下の境界</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>9 パッチスケーリングを有効化</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_PivotPoint</name>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Center</source>
        <translation>中央上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>左中央</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>中央</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>中央下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
</context>
<context>
    <name>SpriteSettings_TrimMode</name>
    <message>
        <source>None</source>
        <extracomment>A trim mode: transparent borders are kept</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>透明ピクセルを保持します</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>トリム</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>透明ピクセルを削除し、元のサイズを使用します。</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>クロップ、位置をリセット</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>透明ピクセルを削除し、トリム後のサイズを使用して、位置をリセットします。</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>クロップ、位置を保持</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>透明ピクセルを削除し、トリム後のサイズを使用して、位置を保持します。</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>ポリゴンアウトライン</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>スプライトの輪郭をポリゴンパスで近似します。</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>回転</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>位置</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>スプライト設定</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>スプライトシートをエクスポート</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>オーバードロー %1 %、三角形 %2 個/スプライト</translation>
    </message>
</context>
<context>
    <name>SpriteSidebar</name>
    <message>
        <source>Sprites</source>
        <translation>スプライト</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>シートを追加</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;ここにスプライトや&lt;br&gt;フォルダーをドロップ&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>スプライト設定</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>シートの名前を変更</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>シートを削除</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>すべて折りたたむ</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>ゲームエンジンや
Web フレームワークを使用していますか？</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>すべてのフレームワークを表示 (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>いいえ、スプライトシートを作成したいだけです</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>フィルターの前の変数が空です: %1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>空のフィルター: %1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>不明なフィルター: %1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>タグのネストが深すぎます</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>変数タグが空です</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>ブロックタグが空です</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>不明なタグ: %1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>テンプレート %1 に閉じられていないタグがあります。次のいずれかが必要です: (%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>テンプレートが予期せず終了しました</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>テンプレートのインクルードが深すぎます: %1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>テンプレート名 %1 は拒否されました。読み込めるのはエクスポーターフォルダー内のファイルのみです</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>テンプレートが見つかりません: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>テンプレートを読み込めません: %1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>テンプレートが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>テンプレートが自分自身をインクルードまたは継承しています</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>ライブラリ名 %1 は拒否されました</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>%1 タグの末尾には &apos;as name&apos; が必要です</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>%1 タグには %2 個の引用符付きテキスト%3が必要です</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> と 1 つの個数</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>%1 タグ: %2 は引用符付きテキストではありません</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>ライブラリ %1 のスクリプトノードに render 関数がありません</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>スクリプトライブラリ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>スクリプトライブラリ %1 が大きすぎます</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>スクリプト %1 の自己呼び出しが深すぎます</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>スクリプト %1 の実行が %2 ms を超えたため停止しました</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>スクリプトライブラリ %1: %2（スクリプトの %3 行目）</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>&apos;for&apos; 文は &apos;for x in y&apos; の形式で記述してください: %1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>&apos;for&apos; タグに無効な引数が渡されました: %1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>if タグに条件がありません</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>if 式の末尾に未使用の &apos;%1&apos; があります</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>if タグ内の式が予期せず終了しました</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>if タグのこの位置に &apos;%1&apos; は使用できません</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 には引数が 2 つ必要です</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>%1 の形式は &apos;value as name&apos; または &apos;name=value&apos; である必要があります</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>autoescape の引数は &apos;on&apos; または &apos;off&apos; である必要があります</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>&apos;cycle&apos; タグには少なくとも 1 つの引数が必要です</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>名前付きの cycle &apos;%1&apos; は存在しません</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>&apos;firstof&apos; 文には少なくとも 1 つの引数が必要です</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>now タグには引用符付きのフォーマット引数が 1 つ必要です</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>templatetag の引数が無効です。次のいずれかである必要があります: %1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio には引数が 3 つ必要です</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>regroup の構文は &apos;regroup list by attribute as name&apos; です</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>エラー: include タグの引数は 1 つだけです</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>block タグには引数が 1 つ必要です</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 はブロック %2 を閉じていません</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>エラー: extends タグの引数は 1 つだけです</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>extends タグはテンプレートの先頭にのみ記述できます</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>プラグインライブラリ &apos;%1&apos; が見つかりません。</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>&apos;range&apos; のステップは正の数でなければなりません（%1 ではなく）</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>&apos;range&apos; タグには少なくとも 3 つの引数が必要です</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>&apos;range&apos; タグの引数が無効です</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>&apos;filter&apos; タグには少なくとも 1 つのフィルターが必要です</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>&apos;filter %1&apos; は使用できません。代わりに &apos;autoescape&apos; タグを使用してください。</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>&apos;media_finder&apos; タグには少なくとも 1 つの引数が必要です</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>一部の文字を解析できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>残りの部分を解析できませんでした: %1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>l10n_money タグには少なくとも 1 つの引数が必要です</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>l10n_money_var タグには少なくとも 3 つの引数が必要です</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize_var タグには少なくとも 2 つの引数 (ファイルサイズと、それを格納する名前) が必要です</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize タグには少なくともファイルサイズが必要です</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>with_locale タグは引数を 1 つ取ります (&quot;de_DE&quot; のようなロケール名)</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>名前が &apos;%1&apos; の &apos;block&apos; タグが複数回出現しています</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>テンプレートの継承が深すぎます: %1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>extends タグはテンプレート内で 1 回しか使用できません</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>&apos;load&apos; タグには少なくとも 1 つの引数が必要です</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>変数と属性はアンダースコアで始めることはできません: %1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>%1 タグは引数を取りません</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup にはグループ分けの基準となる属性が必要です。%1 は属性ではありません</translation>
    </message>
</context>
<context>
    <name>TextureSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt;&lt; Basic settings</source>
        <translation>&lt;&lt; 基本設定</translation>
    </message>
    <message>
        <source>Exporter info upgraded</source>
        <translation>エクスポーター情報を更新しました</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;この .mws は非推奨のエクスポーター ID &lt;tt&gt;%1&lt;/tt&gt; を使用しています。この ID は新しい ID &lt;tt&gt;%2&lt;/tt&gt; に変換されます。&lt;/p&gt;&lt;p&gt;このメッセージを表示しないようにするには、.mws ファイルを保存してください&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>データフォーマットを選択</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>%1の保存先...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このファイルは省略可能です。ファイル名が空の場合は無視されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>スケーリングバリアント名</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>マルチパックのインデックス（0 から開始）</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>マルチパックのインデックス（1 から開始）</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>プレースホルダー:</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>ノーマルマップ</translation>
    </message>
</context>
<context>
    <name>TextureSettingsSprites</name>
    <message>
        <source>Sprites</source>
        <translation>スプライト</translation>
    </message>
</context>
<context>
    <name>TextureSettingsTextureFile</name>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>テクスチャの保存先...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>可逆</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>スプライトシートをここにドロップ...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>または</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>スプライトシートを開く</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>テクスチャを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>スプライトシートのテクスチャを開きます</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>スプライトシートスプリッター</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>スプライトシートを開く</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry は &apos;%1&apos; から画像データを読み込めません。</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>ここにスプライトや&lt;br/&gt;フォルダーをドロップ</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>フォルダー内のすべてのスプライトが追加されます。&lt;br/&gt;フォルダー内の変更は自動的に&lt;br/&gt;スプライトシートに反映されます。&lt;br/&gt;&lt;br/&gt;png、jpg、psd、bmp、svg、tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>ノーマルマップ: </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>Phaser または PixiJS を使用していますか？ 互換性を最大限に高めるには、対応するエクスポーターを選択してください！</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>PixiJS を使用</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>Phaser 2 を使用</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>Phaser &gt;=3 を使用</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>CocosCreator を使用していますか？ 互換性を最大限に高めるには、対応するエクスポーターを選択してください！</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>CocosCreator を使用</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>Cocos2D-x のままにする</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>一部のスプライトがスプライトシートに対して大きすぎます。最大テクスチャサイズを大きくするか、スプライトを縮小してください。トリムを有効にして、スプライトの周囲の透明部分を削除することもできます。</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>一部のスプライトがスプライトシートに対して大きすぎます。最大テクスチャサイズを大きくするか、スプライトを縮小してください。</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>一部のスプライトがスプライトシートに対して大きすぎます。エクストルードを 0 に設定すると収まりますが、ゲーム内でスプライトの境界にアーティファクトが生じる可能性があります。</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>エクストルードを 0 に設定</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>すべてのスプライトがスプライトシートに収まりません。マルチパックを有効にすると、複数のスプライトシートを一度に作成できます。</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>マルチパックを有効化</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>テクスチャフォーマット PNG-8 を使用すると、スプライトシートのファイルサイズを %1% 削減できます</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>PNG-8 フォーマットを使用</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>%n 個の画像を読み込めませんでした: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>読み込めない画像: %1</translation>
    </message>
</context>
</TS>
