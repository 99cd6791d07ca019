<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>紋理格式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture Format&lt;/h2&gt;&lt;p&gt;The file format of the sprite sheet image. Choose one that your framework can load.&lt;/p&gt;&lt;p&gt;Some formats offer further options below, such as a pixel format or a quality level.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;紋理格式&lt;/h2&gt;&lt;p&gt;Sprite Sheet 圖片的檔案格式。請選擇您的框架可以載入的格式。&lt;/p&gt;&lt;p&gt;部分格式在下方提供更多選項，例如像素格式或品質等級。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>紋理檔案</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture file&lt;/h2&gt;&lt;p&gt;The file name of the sprite sheet image. It is an absolute path here and is stored relative to the project file.&lt;/p&gt;&lt;p&gt;With automatic multipack an index is added only when more than one sheet is written: a single sheet keeps the name, several become name-0, name-1, ... Add {n} or {n1} to number the sheets always.&lt;/p&gt;&lt;p&gt;With manual multipack the name must contain {n}, which is replaced with the sheet&apos;s name.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;Scaling variant name&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;multipack index, starting with 0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;multipack index, starting with 1&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;紋理檔案&lt;/h2&gt;&lt;p&gt;Sprite Sheet 圖片的檔案名稱。此處為絕對路徑，儲存時會轉為相對於專案檔案的路徑。&lt;/p&gt;&lt;p&gt;使用自動多重打包時，只有在寫出多張 Sprite Sheet 時才會加上索引：單張 Sprite Sheet 保留原名稱，多張則變成 name-0、name-1、...。加入 {n} 或 {n1} 可一律為 Sprite Sheet 編號。&lt;/p&gt;&lt;p&gt;使用手動多重打包時，名稱中必須包含 {n}，它會被替換為該 Sprite Sheet 的名稱。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;{v}&lt;/td&gt;&lt;td&gt;縮放變體名稱&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n}&lt;/td&gt;&lt;td&gt;多重打包索引，從 0 開始&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;{n1}&lt;/td&gt;&lt;td&gt;多重打包索引，從 1 開始&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>JPG Quality</source>
        <translation>JPG 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;JPG quality&lt;/h2&gt;&lt;p&gt;Quality of the lossy jpg compression: 0 is the lowest, 100 the best.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;JPG 品質&lt;/h2&gt;&lt;p&gt;有損 JPG 壓縮的品質：0 最低，100 最佳。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Png Opt Level</source>
        <extracomment>Setting label: the PNG optimisation level</extracomment>
        <translation>PNG 最佳化等級</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Png Opt Level&lt;/h2&gt;&lt;p&gt;Lossless optimisation of the PNG file.&lt;/p&gt;&lt;p&gt;0 writes a 32-bit or 8-bit file, depending on the texture format.&lt;br/&gt;1 writes an indexed (8-bit) PNG when the image can be converted without loss.&lt;br/&gt;2 to 7 optimise further and can be slow.&lt;/p&gt;&lt;p&gt;Levels above 1 use Zopfli compression, which gives files 5 to 10 % smaller.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PNG 最佳化等級&lt;/h2&gt;&lt;p&gt;PNG 檔案的無損最佳化。&lt;/p&gt;&lt;p&gt;0 會依紋理格式寫出 32 位元或 8 位元檔案。&lt;br/&gt;1 會在圖片可無損轉換時寫出索引色（8 位元）PNG。&lt;br/&gt;2 到 7 會進一步最佳化，速度可能較慢。&lt;/p&gt;&lt;p&gt;高於 1 的等級使用 Zopfli 壓縮，可讓檔案縮小 5 到 10 %。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WebP Quality</source>
        <translation>WebP 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;WebP Quality&lt;/h2&gt;&lt;p&gt;0 gives low quality and a small file, 100 high quality and a bigger file. Above 100 the image is stored lossless.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;WebP 品質&lt;/h2&gt;&lt;p&gt;0 代表低品質、檔案小，100 代表高品質、檔案較大。高於 100 時，圖片會以無損方式儲存。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>像素格式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Image format&lt;/h2&gt;&lt;p&gt;The pixel format of the texture file.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;Format&lt;/th&gt;&lt;th&gt;Bits per pixel&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 bit&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA variants&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;no&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;RGBA only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 bit / yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 to 0.89&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;variable&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;alpha only&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;yes&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;圖片格式&lt;/h2&gt;&lt;p&gt;紋理檔案的像素格式。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;th&gt;格式&lt;/th&gt;&lt;th&gt;每像素位元數&lt;/th&gt;&lt;th&gt;Alpha&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;BGRA8888&lt;/td&gt;&lt;td&gt;32&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA4444&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5551&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;1 位元&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGBA5555&lt;/td&gt;&lt;td&gt;20&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB888&lt;/td&gt;&lt;td&gt;24&lt;/td&gt;&lt;td&gt;否&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;RGB565&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;否&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCI 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;RGBA 變體&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;PVRTCII 4bpp / 2bpp&lt;/td&gt;&lt;td&gt;4 / 2&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC1&lt;/td&gt;&lt;td&gt;4&lt;/td&gt;&lt;td&gt;否&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ETC2 RGB / RGBA&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;僅 RGBA&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;DXT1 / DXT5&lt;/td&gt;&lt;td&gt;4 / 8&lt;/td&gt;&lt;td&gt;1 位元 / 是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ASTC&lt;/td&gt;&lt;td&gt;8 到 0.89&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Basis Universal&lt;/td&gt;&lt;td&gt;可變&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA&lt;/td&gt;&lt;td&gt;8&lt;/td&gt;&lt;td&gt;僅 Alpha&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;ALPHA_INTENSITY&lt;/td&gt;&lt;td&gt;16&lt;/td&gt;&lt;td&gt;是&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>PVR Quality</source>
        <translation>PVR 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;PVR Quality&lt;/h2&gt;&lt;p&gt;Quality of the PVRTCI and PVRTCII codecs: 0 is low quality and high speed, 7 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;PVR 品質&lt;/h2&gt;&lt;p&gt;PVRTCI 與 PVRTCII 編解碼器的品質：0 為低品質、高速度，7 為高品質、低速度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ASTC Quality</source>
        <translation>ASTC 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ASTC Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ASTC 品質&lt;/h2&gt;&lt;p&gt;0 為低品質、高速度，4 為高品質、低速度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BasisU Quality</source>
        <translation>BasisU 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Basis Universal Quality&lt;/h2&gt;&lt;p&gt;0 is low quality and high speed, 4 high quality and low speed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Basis Universal 品質&lt;/h2&gt;&lt;p&gt;0 為低品質、高速度，4 為高品質、低速度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ETC1 Quality</source>
        <translation>ETC1 品質</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ETC1 Quality&lt;/h2&gt;&lt;p&gt;High values may make publishing slow.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ETC1 品質&lt;/h2&gt;&lt;p&gt;數值較高時，發佈可能會變慢。&lt;/p&gt;</translation>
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
        <translation>混色</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Dithering&lt;/h2&gt;&lt;p&gt;Dithering reduces the banding that appears when the number of colours is reduced.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;混色&lt;/h2&gt;&lt;p&gt;混色可減少色彩數量降低時出現的色帶。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Setting label of a check box, not a command</extracomment>
        <translation>垂直翻轉紋理</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Flip texture vertically&lt;/h2&gt;&lt;p&gt;Stores the texture upside-down, for frameworks that address hardware-compressed textures from the bottom left.&lt;/p&gt;&lt;p&gt;Applies only to the hardware texture formats: PVR, KTX, KTX2, ZKTX, ASTC, BASIS, DDS and PKM.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;垂直翻轉紋理&lt;/h2&gt;&lt;p&gt;將紋理上下顛倒儲存，適用於從左下角定址硬體壓縮紋理的框架。&lt;/p&gt;&lt;p&gt;僅適用於硬體紋理格式：PVR、KTX、KTX2、ZKTX、ASTC、BASIS、DDS 與 PKM。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency handling</source>
        <translation>透明處理</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Alpha handling&lt;/h2&gt;&lt;p&gt;How the colour values of transparent pixels are processed: kept unchanged, cleared to transparent black, given the colour of the nearest solid pixel (which reduces border artefacts), or premultiplied with the alpha value.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Alpha 處理&lt;/h2&gt;&lt;p&gt;透明像素的色彩值如何處理：保持不變、清除為透明黑色、填入最近不透明像素的顏色（可減少邊緣瑕疵），或與 Alpha 值預乘。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>內容保護</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Content protection&lt;/h2&gt;&lt;p&gt;Encrypts parts of the sprite sheet image. It costs no memory and little loading speed.&lt;/p&gt;&lt;p&gt;A cocos2d game needs two files exchanged to read protected sheets.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;內容保護&lt;/h2&gt;&lt;p&gt;將 Sprite Sheet 圖片的部分內容加密。不會佔用額外記憶體，對載入速度的影響也很小。&lt;/p&gt;&lt;p&gt;cocos2d 遊戲需要替換兩個檔案才能讀取受保護的 Sprite Sheet。&lt;/p&gt;</translation>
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
        <translation>適用於圖塊地圖與圖集的簡易演算法</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_Order</name>
    <message>
        <source>Ascending</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Sorts values from small to large</source>
        <translation>依數值由小到大排序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Sorts values from large to small</source>
        <translation>依數值由大到小排序</translation>
    </message>
</context>
<context>
    <name>AlgorithmBasicSettings_SortBy</name>
    <message>
        <source>Best</source>
        <extracomment>A sort key of the Basic algorithm: try all and keep the best</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Tests all sorting variants and uses the result with the least used space</source>
        <translation>測試所有排序方式，並採用佔用空間最少的結果</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A sort key of the Basic algorithm: sort by sprite name (a noun)</extracomment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Sorts sprites by name</source>
        <translation>依名稱排序 Sprite</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Sorts sprites by width</source>
        <translation>依寬度排序 Sprite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Sorts sprites by height</source>
        <translation>依高度排序 Sprite</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Sorts sprites by their area (width*height)</source>
        <translation>依面積（寬*高）排序 Sprite</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周長</translation>
    </message>
    <message>
        <source>Sorts sprites by their circumference (width+height)</source>
        <translation>依周長（寬+高）排序 Sprite</translation>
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
        <translation>功能強大的打包演算法</translation>
    </message>
</context>
<context>
    <name>AlgorithmMaxRectsSettings_Heuristic</name>
    <message>
        <source>Best</source>
        <extracomment>A placement rule of the MaxRects algorithm: try all and keep the best</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Tests all available placements and uses the result with the least used space</source>
        <translation>測試所有可用的擺放方式，並採用佔用空間最少的結果</translation>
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
        <translation>快速</translation>
    </message>
    <message>
        <source>Crops power of 2 packing values to really used size</source>
        <translation>將 2 的次方打包尺寸裁切為實際使用的大小</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Repacks contents, trying to get at least 90% of texture usage</source>
        <translation>重新打包內容，盡量達到至少 90% 的紋理使用率</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A pack mode (an adjective): how hard the packer tries to make the sheet small</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Delivers best packing, might take some time...</source>
        <translation>提供最佳的打包結果，可能需要一些時間...</translation>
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
        <translation>網格 / 條狀</translation>
    </message>
    <message>
        <source>MaxRects</source>
        <translation>MaxRects</translation>
    </message>
    <message>
        <source>Polygon</source>
        <extracomment>Name of a packing algorithm that packs the sprites by their polygon outlines</extracomment>
        <translation>多邊形</translation>
    </message>
</context>
<context>
    <name>AlgorithmSettings_SizeConstraints</name>
    <message>
        <source>POT (Power of 2)</source>
        <translation>POT（2 的次方）</translation>
    </message>
    <message>
        <source>Power of 2 (2,4,8,16,32,...)</source>
        <translation>2 的次方 (2,4,8,16,32,...)</translation>
    </message>
    <message>
        <source>Multiple of 4</source>
        <translation>4 的倍數</translation>
    </message>
    <message>
        <source>Texture width and height are multiples of 4</source>
        <translation>紋理寬度與高度為 4 的倍數</translation>
    </message>
    <message>
        <source>Compression blocksize</source>
        <extracomment>A size constraint of the texture: a multiple of the compression block size</extracomment>
        <translation>壓縮區塊大小</translation>
    </message>
    <message>
        <source>Texture size is a multiple of the compression block size</source>
        <translation>紋理尺寸為壓縮區塊大小的倍數</translation>
    </message>
    <message>
        <source>Word aligned</source>
        <extracomment>A size constraint of the texture: the width is even</extracomment>
        <translation>字組對齊</translation>
    </message>
    <message>
        <source>Texture width is multiple of 2 (for 16-bit formats)</source>
        <translation>紋理寬度為 2 的倍數（用於 16 位元格式）</translation>
    </message>
    <message>
        <source>Any size</source>
        <extracomment>A size constraint of the texture: none</extracomment>
        <translation>任意尺寸</translation>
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
        <translation>快速打包大量相似的 Sprite</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewScene</name>
    <message>
        <source>No sprites selected</source>
        <translation>未選取任何 Sprite</translation>
    </message>
</context>
<context>
    <name>AnimationPreviewer</name>
    <message>
        <source>Animation preview</source>
        <translation>動畫預覽</translation>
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
        <translation>棋盤格</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>白色</translation>
    </message>
    <message>
        <source>pink</source>
        <extracomment>A background of the animation preview</extracomment>
        <translation>粉紅色</translation>
    </message>
</context>
<context>
    <name>AttachNormalMapsVisitor</name>
    <message>
        <source>normal map without texture: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>沒有紋理的法線貼圖： </translation>
    </message>
    <message>
        <source>normal map fits several textures: %1, paired with %2</source>
        <extracomment>%1 is a normal map&apos;s file name, %2 the texture&apos;s it was paired with</extracomment>
        <translation>法線貼圖符合多個紋理：%1，已與 %2 配對</translation>
    </message>
</context>
<context>
    <name>AutoSDSettings</name>
    <message>
        <source>Invalid scaling variant name &quot;%1&quot;: it must not contain a path separator or &quot;..&quot;.</source>
        <translation>縮放變體名稱「%1」無效：不可包含路徑分隔符號或「..」。</translation>
    </message>
</context>
<context>
    <name>CommandLineSequencer</name>
    <message>
        <source>Unknown exporter: %1</source>
        <extracomment>%1 is the id of a data format</extracomment>
        <translation>未知的匯出器：%1</translation>
    </message>
    <message>
        <source>File name for %1 file must be set</source>
        <extracomment>%1 is the kind of output file, e.g. &quot;Header file&quot;</extracomment>
        <translation>必須設定 %1 檔案的檔案名稱</translation>
    </message>
    <message>
        <source>Writing %1 (%2, %3)</source>
        <extracomment>%1 is an output file, %2 its pixel format (e.g. RGBA8888), %3 the sheet size (e.g. 512x256)</extracomment>
        <translation>正在寫入 %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Note: Texture size %1 is not a multiple of the compression block size %2x%3. Use --size-constraints CompressionBlocksize for improved compatibility.</source>
        <extracomment>%1 is a size such as 500x300, %2x%3 the compression block in pixels; keep the option and its value</extracomment>
        <translation>注意：紋理尺寸 %1 不是壓縮區塊大小 %2x%3 的倍數。請使用 --size-constraints CompressionBlocksize 以提高相容性。</translation>
    </message>
    <message>
        <source>Out of memory while reading the options and project files.</source>
        <translation>讀取選項和專案檔時記憶體不足。</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a file</source>
        <extracomment>Why a settings file cannot be used: it names /dev/null, a named pipe or the like</extracomment>
        <translation>它是裝置或管道，而不是檔案</translation>
    </message>
    <message>
        <source>Cannot use %1 as the settings file: %2</source>
        <extracomment>%1 is the file given with --ini-file, %2 the reason</extracomment>
        <translation>無法將 %1 作為設定檔使用：%2</translation>
    </message>
</context>
<context>
    <name>ConcurrentSpriteUpdate</name>
    <message>
        <source>Unknown exception in sprite update</source>
        <translation>更新 Sprite 時發生未知的例外狀況</translation>
    </message>
</context>
<context>
    <name>ContentProtectionPopup</name>
    <message>
        <source>Content Protection</source>
        <translation>內容保護</translation>
    </message>
    <message>
        <source>&lt;b&gt;Content protection for Axmol, Cocos2d-x and Cocos2D&lt;/b&gt;
&lt;p&gt;Mosaicry can partially encrypt your sprite sheets, making them
useless to anybody stealing your images without owning the key.&lt;/p&gt;
&lt;p&gt;Benefits:&lt;/p&gt;
</source>
        <translation>&lt;b&gt;適用於 Axmol、Cocos2d-x 與 Cocos2D 的內容保護&lt;/b&gt;
&lt;p&gt;Mosaicry 可以將您的 Sprite Sheet 部分加密，讓沒有金鑰的人即使竊取了您的圖片也無法使用。&lt;/p&gt;
&lt;p&gt;優點：&lt;/p&gt;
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
&lt;li&gt;容易實作（解碼器已內建於框架程式碼中）&lt;/li&gt;
&lt;li&gt;解密速度非常快&lt;/li&gt;
&lt;li&gt;安全（使用 128 位元金鑰的 XXTEA）&lt;/li&gt;
&lt;li&gt;不會使用額外的記憶體&lt;/li&gt;
&lt;/ul&gt;
更多資訊請參閱：</translation>
    </message>
    <message>
        <source>Mosaicry Content Protection</source>
        <translation>Mosaicry 內容保護</translation>
    </message>
    <message>
        <source>Encryption key (128bit), as 32 hex digits</source>
        <translation>加密金鑰（128 位元），以 32 個十六進位數字表示</translation>
    </message>
    <message>
        <source>Create new key</source>
        <translation>建立新金鑰</translation>
    </message>
    <message>
        <source>Clear / Disable</source>
        <extracomment>Button: removes the key and turns content protection off</extracomment>
        <translation>清除 / 停用</translation>
    </message>
    <message>
        <source>Save as global key</source>
        <extracomment>Button: stores the key for all projects</extracomment>
        <translation>儲存為全域金鑰</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>使用全域金鑰</translation>
    </message>
</context>
<context>
    <name>DataExporter</name>
    <message>
        <source>no file name for %1 file specified</source>
        <extracomment>%1 is the internal name of a kind of output file, e.g. data or header</extracomment>
        <translation>未指定 %1 檔案的檔案名稱</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <extracomment>%1 is the path of the file being written</extracomment>
        <translation>正在寫入 %1</translation>
    </message>
    <message>
        <source>File name for multipack must contain a placeholder: {n}</source>
        <translation>多重打包的檔案名稱必須包含預留位置：{n}</translation>
    </message>
    <message>
        <source>Sheet name &quot;%1&quot; must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;: it names the output file %2</source>
        <extracomment>%1 is the name of a sheet, %2 the file name pattern the sheet name is put into</extracomment>
        <translation>Sprite Sheet 名稱「%1」不可包含「/」、「\」或「..」：它會用來命名輸出檔案 %2</translation>
    </message>
    <message>
        <source>File name for scaling variants must contain a placeholder: {v}</source>
        <translation>縮放變體的檔案名稱必須包含預留位置：{v}</translation>
    </message>
    <message>
        <source>Failed to write json file %1</source>
        <translation>無法寫入 JSON 檔案 %1</translation>
    </message>
    <message>
        <source>Failed to write XML file %1</source>
        <translation>無法寫入 XML 檔案 %1</translation>
    </message>
    <message>
        <source>Failed to write plist file %1</source>
        <translation>無法寫入 plist 檔案 %1</translation>
    </message>
    <message>
        <source>Cocos2d format version not supported.</source>
        <translation>不支援此 Cocos2d 格式版本。</translation>
    </message>
    <message>
        <source>the class name</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: the name of the generated C++ class</extracomment>
        <translation>類別名稱</translation>
    </message>
    <message>
        <source>%1 and %2 both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 say where two names came from (e.g. sprite &quot;walk_01&quot;, the class name), %3 is a C++ identifier, %4 a file name</extracomment>
        <translation>%1 與 %2 在 %4 中都會變成識別碼 %3，請重新命名其中一個。</translation>
    </message>
    <message>
        <source>sprite &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is a sprite name</extracomment>
        <translation>Sprite「%1」</translation>
    </message>
    <message>
        <source>animation &quot;%1&quot;</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;; %1 is an animation name</extracomment>
        <translation>動畫「%1」</translation>
    </message>
    <message>
        <source>The animations &quot;%1&quot; and &quot;%2&quot; both become the identifier %3 in %4; rename one of them.</source>
        <extracomment>%1 and %2 are animation names, %3 a C++ identifier, %4 a file name</extracomment>
        <translation>動畫「%1」與「%2」在 %4 中都會變成識別碼 %3，請重新命名其中一個。</translation>
    </message>
    <message>
        <source>The sprites &quot;%1&quot; and &quot;%2&quot; are both frame %3 of the animation %4 in %5; rename one of them.</source>
        <extracomment>%1 and %2 are sprite names, %3 a frame number, %4 an animation name, %5 a file name</extracomment>
        <translation>Sprite「%1」與「%2」都是 %5 中動畫 %4 的第 %3 個影格，請重新命名其中一個。</translation>
    </message>
    <message>
        <source>a function of the class</source>
        <extracomment>Fills %1 or %2 of &quot;%1 and %2 both become the identifier %3 in %4&quot;: a function the generated class has</extracomment>
        <translation>類別的函式</translation>
    </message>
    <message>
        <source>Failed to write header file %1</source>
        <translation>無法寫入標頭檔 %1</translation>
    </message>
    <message>
        <source>The header file name %1 cannot stand in an #include line of %2: it holds a double quote or a control character.</source>
        <extracomment>%1 is the header file name, %2 the source file being written</extracomment>
        <translation>標頭檔名稱 %1 無法放在 %2 的 #include 行中：其中包含雙引號或控制字元。</translation>
    </message>
    <message>
        <source>Failed to write source file %1</source>
        <translation>無法寫入原始碼檔案 %1</translation>
    </message>
    <message>
        <source>The CSS class &quot;%2&quot; of sprite %1 is taken by another sprite; it is written as &quot;%3&quot;.</source>
        <extracomment>%1 is a sprite name, %2 the CSS class name made from it, %3 the class name written instead</extracomment>
        <translation>Sprite %1 的 CSS 類別「%2」已被另一個 Sprite 使用，因此改寫為「%3」。</translation>
    </message>
    <message>
        <source>Failed to write css file %1</source>
        <translation>無法寫入 CSS 檔案 %1</translation>
    </message>
    <message>
        <source>Use &quot;Data / Trim sprite names&quot; to remove trailing .png extensions from the sprite names</source>
        <extracomment>&quot;Data / Trim sprite names&quot; names a setting (the Data section, then the check box): use their translations</extracomment>
        <translation>請使用「資料 / 修剪 Sprite 名稱」移除 Sprite 名稱結尾的 .png 副檔名</translation>
    </message>
    <message>
        <source>Failed to write data file %1</source>
        <translation>無法寫入資料檔 %1</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be written to an atlas file: atlas readers take a name that is blank or holds &quot;:&quot; or a line break for something else.</source>
        <translation>名稱「%1」無法寫入圖集檔案：圖集讀取程式會將空白、或包含「:」或換行的名稱解讀為其他用途。</translation>
    </message>
    <message>
        <source>Failed to write lua file %1</source>
        <translation>無法寫入 Lua 檔案 %1</translation>
    </message>
    <message>
        <source>Sprite name &quot;%1&quot; contains a character that separates fields or lines in %2; readers of the file may not find this sprite.</source>
        <extracomment>%1 is a sprite name, %2 the data file name</extracomment>
        <translation>Sprite 名稱「%1」包含在 %2 中用來分隔欄位或行的字元；該檔案的讀取程式可能找不到此 Sprite。</translation>
    </message>
    <message>
        <source>Failed to write gideros output file %1</source>
        <translation>無法寫入 Gideros 輸出檔案 %1</translation>
    </message>
    <message>
        <source>Failed to write agk file %1</source>
        <translation>無法寫入 AGK 檔案 %1</translation>
    </message>
    <message>
        <source>Failed to write Slick2D definitions file %1</source>
        <translation>無法寫入 Slick2D 定義檔 %1</translation>
    </message>
    <message>
        <source>The sheet name %1 holds a character that XML cannot carry.</source>
        <translation>Sprite Sheet 名稱 %1 包含 XML 無法表示的字元。</translation>
    </message>
    <message>
        <source>The sprite name %1 holds a character that XML cannot carry.</source>
        <translation>Sprite 名稱 %1 包含 XML 無法表示的字元。</translation>
    </message>
    <message>
        <source>Packing normal maps is not supported for SpriteKit</source>
        <translation>SpriteKit 不支援打包法線貼圖</translation>
    </message>
    <message>
        <source>Failed to write swift file %1</source>
        <translation>無法寫入 Swift 檔案 %1</translation>
    </message>
    <message>
        <source>The name %1 holds half of a character (U+%2), which %3 cannot carry.</source>
        <extracomment>%1 is a sprite or sheet name, %2 a character code in hexadecimal, %3 the language of the data file (e.g. JSON)</extracomment>
        <translation>名稱 %1 含有半個字元 (U+%2)，%3 無法承載。</translation>
    </message>
</context>
<context>
    <name>DataExporterGeneric</name>
    <message>
        <source>Failed to init exporter template %1: %2</source>
        <extracomment>%1 is a template file name, %2 the error message</extracomment>
        <translation>無法初始化匯出器範本 %1：%2</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Out of memory while rendering the template %1.</source>
        <extracomment>%1 is a template file name</extracomment>
        <translation>轉譯範本 %1 時記憶體不足。</translation>
    </message>
</context>
<context>
    <name>DataExporterInfo</name>
    <message>
        <source>The data format %1 cannot be written by this version.</source>
        <translation>此版本無法寫入資料格式 %1。</translation>
    </message>
    <message>
        <source>Text file for json/html as hash</source>
        <translation>JSON/HTML 用的文字檔（雜湊形式）</translation>
    </message>
    <message>
        <source>JSON data as hash</source>
        <translation>雜湊形式的 JSON 資料</translation>
    </message>
    <message>
        <source>Text file for json/html as array</source>
        <translation>JSON/HTML 用的文字檔（陣列形式）</translation>
    </message>
    <message>
        <source>JSON data array</source>
        <translation>陣列形式的 JSON 資料</translation>
    </message>
    <message>
        <source>Text file for Unity(R), json format with .txt ending</source>
        <translation>適用於 Unity(R) 的文字檔，JSON 格式，副檔名為 .txt</translation>
    </message>
    <message>
        <source>JSON data hash, using .txt extension for Unity(R)</source>
        <translation>雜湊形式的 JSON 資料，為 Unity(R) 使用 .txt 副檔名</translation>
    </message>
    <message>
        <source>JSON file for V-Play engine</source>
        <translation>適用於 V-Play 引擎的 JSON 檔案</translation>
    </message>
    <message>
        <source>JSON data hash for V-Play</source>
        <translation>適用於 V-Play 的雜湊形式 JSON 資料</translation>
    </message>
    <message>
        <source>JSON file for Spriter</source>
        <translation>適用於 Spriter 的 JSON 檔案</translation>
    </message>
    <message>
        <source>Format for UnrealEngine / Paper2d</source>
        <translation>適用於 UnrealEngine / Paper2d 的格式</translation>
    </message>
    <message>
        <source>Sprite sheet format for UnrealEngine Paper2d</source>
        <translation>適用於 UnrealEngine Paper2d 的 Sprite Sheet 格式</translation>
    </message>
    <message>
        <source>JSON array data for Phaser 2</source>
        <translation>適用於 Phaser 2 的 JSON 陣列資料</translation>
    </message>
    <message>
        <source>JSON data for Phaser</source>
        <translation>適用於 Phaser 的 JSON 資料</translation>
    </message>
    <message>
        <source>JSON hash data for Phaser 2</source>
        <translation>適用於 Phaser 2 的 JSON 雜湊資料</translation>
    </message>
    <message>
        <source>Data file for PixiJS</source>
        <translation>適用於 PixiJS 的資料檔</translation>
    </message>
    <message>
        <source>JSON data for PixiJS</source>
        <translation>適用於 PixiJS 的 JSON 資料</translation>
    </message>
    <message>
        <source>Data file for melonJS</source>
        <translation>適用於 melonJS 的資料檔</translation>
    </message>
    <message>
        <source>JSON data for melonJS</source>
        <translation>適用於 melonJS 的 JSON 資料</translation>
    </message>
    <message>
        <source>Spark AR Studio (Facebook)</source>
        <translation>Spark AR Studio (Facebook)</translation>
    </message>
    <message>
        <source>JSON file Spark AR Studio</source>
        <translation>Spark AR Studio 的 JSON 檔案</translation>
    </message>
    <message>
        <source>JSON array for Babylon.js SpriteMap</source>
        <translation>適用於 Babylon.js SpriteMap 的 JSON 陣列</translation>
    </message>
    <message>
        <source>JSON array data for Babylon.js</source>
        <translation>適用於 Babylon.js 的 JSON 陣列資料</translation>
    </message>
    <message>
        <source>JSON hash for Babylon.js SpritePackedManager</source>
        <translation>適用於 Babylon.js SpritePackedManager 的 JSON 雜湊</translation>
    </message>
    <message>
        <source>JSON hash data for Babylon.js</source>
        <translation>適用於 Babylon.js 的 JSON 雜湊資料</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>Resource file</source>
        <translation>資源檔</translation>
    </message>
    <message>
        <source>Godot 4 resource with AtlasTexture sub-resources</source>
        <translation>含 AtlasTexture 子資源的 Godot 4 資源</translation>
    </message>
    <message>
        <source>Phaser 3 multi-atlas JSON</source>
        <translation>Phaser 3 多重圖集 JSON</translation>
    </message>
    <message>
        <source>Plain text sprite list</source>
        <translation>純文字 Sprite 清單</translation>
    </message>
    <message>
        <source>Write trim offsets</source>
        <extracomment>Label of an option of a data format (a check box): writes the trim offsets of the sprites</extracomment>
        <translation>寫入修剪位移</translation>
    </message>
    <message>
        <source>Unity sprite sheet text</source>
        <translation>Unity Sprite Sheet 文字</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>標頭檔</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>原始碼檔案</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <translation>圖集套件</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <translation>Swift 類別檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoAGK</name>
    <message>
        <source>Format for AppGameKit</source>
        <translation>適用於 AppGameKit 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>txt file for AppGameKit</source>
        <translation>適用於 AppGameKit 的 txt 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoBHive</name>
    <message>
        <source>Format for BHive</source>
        <translation>適用於 BHive 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>json file for BHive</source>
        <translation>適用於 BHive 的 JSON 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCEGUI</name>
    <message>
        <source>Format for CEGUI / OGRE</source>
        <translation>適用於 CEGUI / OGRE 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>XML file for CEGUI / OGRE</source>
        <translation>適用於 CEGUI / OGRE 的 XML 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCSS</name>
    <message>
        <source>Simple CSS sprite format for web design</source>
        <translation>適用於網頁設計的簡易 CSS Sprite 格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>CSS style sheet file</source>
        <translation>CSS 樣式表檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoCocos2d</name>
    <message>
        <source>plist format version 3 for cocos2d-x and Axmol</source>
        <translation>適用於 cocos2d-x 與 Axmol 的 plist 格式第 3 版</translation>
    </message>
    <message>
        <source>plist format for CocosCreator</source>
        <translation>適用於 CocosCreator 的 plist 格式</translation>
    </message>
    <message>
        <source>plist format version 3 for cocos2d</source>
        <translation>適用於 cocos2d 的 plist 格式第 3 版</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>plist file for cocos2d/cocos2d-x</source>
        <translation>適用於 cocos2d/cocos2d-x 的 plist 檔案</translation>
    </message>
    <message>
        <source>Header file</source>
        <translation>標頭檔</translation>
    </message>
    <message>
        <source>Header file containing definitions for cocos2d-x</source>
        <translation>包含 cocos2d-x 定義的標頭檔</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>原始碼檔案</translation>
    </message>
    <message>
        <source>Source file containing definitions for cocos2d-x</source>
        <translation>包含 cocos2d-x 定義的原始碼檔案</translation>
    </message>
    <message>
        <source>You need cocos2d-x V3.11 or newer to load pivot points from a plist file.</source>
        <translation>需要 cocos2d-x V3.11 或更新版本，才能從 plist 檔案載入軸心點。</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoFlame</name>
    <message>
        <source>Texture atlas for Flame Engine</source>
        <translation>適用於 Flame Engine 的紋理圖集</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>texture atlas file for Flame</source>
        <translation>適用於 Flame 的紋理圖集檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGeneric</name>
    <message>
        <source>Illegal value %2 for &lt;%3&gt;. Possible values are: %4</source>
        <extracomment>%2 is the value found, %3 an XML element name of the exporter&apos;s description, %4 the values allowed</extracomment>
        <translation>&lt;%3&gt; 的值 %2 無效。可用的值為：%4</translation>
    </message>
    <message>
        <source>Can&apos;t read exporter %1 with version &quot;%2&quot;. Supported versions are: &quot;1.0&quot;</source>
        <translation>無法讀取版本為「%2」的匯出器 %1。支援的版本為：「1.0」</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoGideros</name>
    <message>
        <source>Format for Gideros</source>
        <translation>適用於 Gideros 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>txt file for Gideros mobile</source>
        <translation>適用於 Gideros Mobile 的 txt 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoJSON</name>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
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
        <translation>資料檔</translation>
    </message>
    <message>
        <source>JSON atlas data for MonoGame.Extended</source>
        <translation>適用於 MonoGame.Extended 的 JSON 圖集資料</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoLibGdx</name>
    <message>
        <source>Texture atlas for libGDX</source>
        <translation>適用於 libGDX 的紋理圖集</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>texture atlas file for libGDX</source>
        <translation>適用於 libGDX 的紋理圖集檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoMoai</name>
    <message>
        <source>Format for Moai</source>
        <translation>適用於 Moai 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>lua file for Moai</source>
        <translation>適用於 Moai 的 Lua 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSheetOnly</name>
    <message>
        <source>Sprite sheet only (no data file)</source>
        <translation>僅 Sprite Sheet（無資料檔）</translation>
    </message>
    <message>
        <source>Exports only the sprite sheet without data file</source>
        <translation>只匯出 Sprite Sheet，不含資料檔</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSlick2D</name>
    <message>
        <source>Format for Slick2D</source>
        <translation>適用於 Slick2D 的格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>definitions file for Slick2D</source>
        <translation>適用於 Slick2D 的定義檔</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSparrow</name>
    <message>
        <source>xml file for Sparrow/Starling SDK</source>
        <translation>適用於 Sparrow/Starling SDK 的 XML 檔案</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>XML file for Sparrow/Starling SDK</source>
        <translation>適用於 Sparrow/Starling SDK 的 XML 檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpine</name>
    <message>
        <source>Texture atlas for Spine</source>
        <translation>適用於 Spine 的紋理圖集</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>texture atlas file for Spine</source>
        <translation>適用於 Spine 的紋理圖集檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKit</name>
    <message>
        <source>Atlas bundle</source>
        <translation>圖集套件</translation>
    </message>
    <message>
        <source>atlasc directory containing all data and image files</source>
        <translation>包含所有資料檔與圖片檔的 atlasc 目錄</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitObjC</name>
    <message>
        <source>Header file</source>
        <translation>標頭檔</translation>
    </message>
    <message>
        <source>header file containing definitions for the sprites and animations</source>
        <translation>包含 Sprite 與動畫定義的標頭檔</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, Objective-C header file</source>
        <translation>適用於 SpriteKit 的 plist 格式，附 Objective-C 標頭檔</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoSpriteKitSwift</name>
    <message>
        <source>Swift class file</source>
        <translation>Swift 類別檔案</translation>
    </message>
    <message>
        <source>Swift class with methods to create SKTexture objects for your sprites and animations</source>
        <translation>Swift 類別，提供為您的 Sprite 與動畫建立 SKTexture 物件的方法</translation>
    </message>
    <message>
        <source>plist format for SpriteKit, with swift class file</source>
        <translation>適用於 SpriteKit 的 plist 格式，附 Swift 類別檔案</translation>
    </message>
</context>
<context>
    <name>DataExporterInfoXML</name>
    <message>
        <source>Generic XML format</source>
        <translation>通用 XML 格式</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>simple, generic XML file</source>
        <translation>簡易的通用 XML 檔案</translation>
    </message>
</context>
<context>
    <name>DisplayOutlinesButton</name>
    <message>
        <source>Display outlines</source>
        <extracomment>Check box: shows the outlines of the sprites</extracomment>
        <translation>顯示外框</translation>
    </message>
</context>
<context>
    <name>FileKindPhrase</name>
    <message>
        <source>Texture file</source>
        <comment>after &apos;the name of&apos;</comment>
        <extracomment>The kind of file as it follows &quot;the name of&quot; in your language: with the article and the case your grammar wants there, in lower case where your language writes a common noun so (&quot;der Texturdatei&quot;, &quot;du fichier de texture&quot;, &quot;pliku tekstury&quot;). English keeps the label.</extracomment>
        <translation>紋理檔案</translation>
    </message>
    <message>
        <source>Data file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>Header file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>標頭檔</translation>
    </message>
    <message>
        <source>Source file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>原始碼檔案</translation>
    </message>
    <message>
        <source>Atlas bundle</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>圖集套件</translation>
    </message>
    <message>
        <source>Swift class file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>Swift 類別檔案</translation>
    </message>
    <message>
        <source>Resource file</source>
        <comment>after &apos;the name of&apos;</comment>
        <translation>資源檔</translation>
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
        <translation>細分框架類型</translation>
    </message>
    <message>
        <source>Improve framework compatibility</source>
        <translation>提高框架相容性</translation>
    </message>
    <message>
        <source>Using one of these? Then select a better matching exporter:</source>
        <translation>您使用的是下列其中之一嗎？那麼請選擇更合適的匯出器：</translation>
    </message>
    <message>
        <source>keep
</source>
        <extracomment>Button: keep the current data format, whose name follows on the next line</extracomment>
        <translation>保留
</translation>
    </message>
</context>
<context>
    <name>ImagePreviewWindow</name>
    <message>
        <source>&amp;Open image...</source>
        <translation>開啟圖片(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an image</source>
        <translation>開啟圖片</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Name of a toolbar</extracomment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>無法載入圖片</translation>
    </message>
    <message>
        <source>Size: %1x%2</source>
        <translation>尺寸：%1x%2</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>Failed to save image</source>
        <translation>無法儲存圖片</translation>
    </message>
</context>
<context>
    <name>InstallCommandLineTool</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>安裝命令列工具</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts or make files.</source>
        <translation>安裝命令列用戶端後，您就可以在終端機、指令碼或 makefile 中使用 Mosaicry。</translation>
    </message>
    <message>
        <source>Add the following path to your system path:</source>
        <translation>請將下列路徑加入系統路徑：</translation>
    </message>
    <message>
        <source>You can do this by adding the following line to your scripts calling Mosaicry:</source>
        <translation>您可以在呼叫 Mosaicry 的指令碼中加入下面這一行來達成：</translation>
    </message>
</context>
<context>
    <name>KeyRequestDialog</name>
    <message>
        <source>Content protection key</source>
        <translation>內容保護金鑰</translation>
    </message>
    <message>
        <source>Failed to decrypt protected image.</source>
        <translation>無法解密受保護的圖片。</translation>
    </message>
    <message>
        <source>Please enter the valid 128 bit decryption key:</source>
        <translation>請輸入有效的 128 位元解密金鑰：</translation>
    </message>
    <message>
        <source>Use global key</source>
        <extracomment>Button: fills in the key stored for all projects</extracomment>
        <translation>使用全域金鑰</translation>
    </message>
</context>
<context>
    <name>LayoutSettings</name>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Max size</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Max size&lt;/h2&gt;
&lt;p&gt;Sets the maximum size for the texture&lt;/p&gt;</source>
        <translation>&lt;h2&gt;最大尺寸&lt;/h2&gt;
&lt;p&gt;設定紋理的最大尺寸&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fixed size</source>
        <translation>固定尺寸</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fixed size&lt;/h2&gt;
&lt;p&gt;Sets a fixed size for the texture. Leave the value empty to let the packer determine the size.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;固定尺寸&lt;/h2&gt;
&lt;p&gt;為紋理設定固定尺寸。將值留空，即由打包器決定尺寸。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Size constraints</source>
        <translation>尺寸限制</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Size constraints&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are powers of 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Multiple of 4&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Compression blocksize&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Width and height are multiples of the block size of the pixel format&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Word aligned&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Each row of the texture starts on a 32-bit boundary&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Any size&lt;/b&gt;&lt;/td&gt;&lt;td&gt;No constraint&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;尺寸限制&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;POT&lt;/b&gt;&lt;/td&gt;&lt;td&gt;寬度與高度為 2 的次方&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;4 的倍數&lt;/b&gt;&lt;/td&gt;&lt;td&gt;寬度與高度為 4 的倍數&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;壓縮區塊大小&lt;/b&gt;&lt;/td&gt;&lt;td&gt;寬度與高度為像素格式區塊大小的倍數&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;字組對齊&lt;/b&gt;&lt;/td&gt;&lt;td&gt;紋理的每一列都從 32 位元邊界開始&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;任意尺寸&lt;/b&gt;&lt;/td&gt;&lt;td&gt;無限制&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Force squared</source>
        <translation>強制正方形</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Force squared texture&lt;/h2&gt;
&lt;p&gt;Forces the texture to have squared size&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;強制正方形紋理&lt;/h2&gt;
&lt;p&gt;強制紋理為正方形尺寸&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>縮放變體</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scaling variants&lt;/h2&gt;
&lt;p&gt;Writes several variants of the sprite sheet, each with its own scaling factor, in one publish.&lt;/p&gt;&lt;p&gt;The cog wheel button opens the configuration dialog.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;縮放變體&lt;/h2&gt;
&lt;p&gt;一次發佈即可寫出 Sprite Sheet 的多個變體，每個變體各有自己的縮放係數。&lt;/p&gt;&lt;p&gt;齒輪按鈕會開啟設定對話方塊。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale&lt;/h2&gt;
&lt;p&gt;The basic scaling factor of the sprites, usually 1.&lt;/p&gt;&lt;p&gt;Use the scaling variants to write sheets with several factors.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;縮放&lt;/h2&gt;
&lt;p&gt;Sprite 的基本縮放係數，通常為 1。&lt;/p&gt;&lt;p&gt;若要以多個係數寫出 Sprite Sheet，請使用縮放變體。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scale mode</source>
        <translation>縮放模式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Scale mode&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Smooth&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Smooth scaling&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fast&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nearest pixel&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pixel art scaling by 2, 3 or 4&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eagle pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;High quality pixel art scaling by 2&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;縮放模式&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;平滑&lt;/b&gt;&lt;/td&gt;&lt;td&gt;平滑縮放&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;快速&lt;/b&gt;&lt;/td&gt;&lt;td&gt;最近像素&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scale2x, Scale3x, Scale4x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2、3 或 4 倍的像素畫縮放&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eagle2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2 倍的 Eagle 像素畫縮放&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Hq2x&lt;/b&gt;&lt;/td&gt;&lt;td&gt;2 倍的高品質像素畫縮放&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>演算法</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Algorithm&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in rows&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Grid / Strip&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Places the sprites in a grid of equal cells, or in one strip&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;The best rectangle packer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Packs the sprites by their polygon outlines&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h2&gt;演算法&lt;/h2&gt;
&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basic&lt;/b&gt;&lt;/td&gt;&lt;td&gt;將 Sprite 逐列排放&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;網格 / 條狀&lt;/b&gt;&lt;/td&gt;&lt;td&gt;將 Sprite 放入等大儲存格組成的網格，或排成一條&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;MaxRects&lt;/b&gt;&lt;/td&gt;&lt;td&gt;最佳的矩形打包器&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;多邊形&lt;/b&gt;&lt;/td&gt;&lt;td&gt;依 Sprite 的多邊形外框打包&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Heuristics</source>
        <translation>啟發式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Heuristics&lt;/h2&gt;
&lt;p&gt;The rule by which MaxRects places each sprite. Best tries all of them and keeps the result with the least used space.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;啟發式&lt;/h2&gt;
&lt;p&gt;MaxRects 放置每個 Sprite 所依據的規則。「最佳」會嘗試所有規則，並保留佔用空間最少的結果。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序依據</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort by&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;排序依據&lt;/h2&gt;
&lt;p&gt;放置前 Sprite 的順序。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>排序方向</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sort order&lt;/h2&gt;
&lt;p&gt;The order of the sprites before they are placed: ascending or descending.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;排序方向&lt;/h2&gt;
&lt;p&gt;放置前 Sprite 的順序：遞增或遞減。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>打包</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack&lt;/h2&gt;
&lt;p&gt;How long the search for the smallest sheet runs with the size constraints NPOT and Free:&lt;/p&gt;&lt;p&gt;&lt;b&gt;Fast&lt;/b&gt;, &lt;b&gt;Good&lt;/b&gt; or &lt;b&gt;Best&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;打包&lt;/h2&gt;
&lt;p&gt;尺寸限制為 NPOT 與自由時，搜尋最小 Sprite Sheet 所花的時間：&lt;/p&gt;&lt;p&gt;&lt;b&gt;快速&lt;/b&gt;、&lt;b&gt;良好&lt;/b&gt;或&lt;b&gt;最佳&lt;/b&gt;。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>對齊網格</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Align to grid&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Places the top-left corners of untrimmed sprites on sheet coordinates divisible by this value.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;對齊網格&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;將未修剪 Sprite 的左上角放在可被此值整除的 Sprite Sheet 座標上。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Legacy packer</source>
        <translation>舊版打包器</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Legacy packer&lt;/h2&gt;
&lt;p&gt;Packs with the Polygon packer of older versions, so that an older project keeps its layout.&lt;/p&gt;&lt;p&gt;Unchecking uses the faster new packer and changes the layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;舊版打包器&lt;/h2&gt;
&lt;p&gt;以舊版本的多邊形打包器打包，讓舊專案保有原本的版面配置。&lt;/p&gt;&lt;p&gt;取消勾選會改用較快的新打包器，版面配置也會改變。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multipack</source>
        <translation>多重打包</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Multipack&lt;/h2&gt;
&lt;p&gt;Writes several sheets and data files when the sprites do not fit into one.&lt;/p&gt;&lt;p&gt;The sheet names carry an index only when more than one sheet is written (name-0, name-1, ...); the tags {n} (from 0) and {n1} (from 1) number the sheets always.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;多重打包&lt;/h2&gt;
&lt;p&gt;Sprite 無法放進一張 Sprite Sheet 時，寫出多張 Sprite Sheet 與資料檔。&lt;/p&gt;&lt;p&gt;只有寫出多張 Sprite Sheet 時，名稱才會加上索引（name-0、name-1、...）；標籤 {n}（從 0 開始）與 {n1}（從 1 開始）則一律為 Sprite Sheet 編號。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow rotation</source>
        <translation>允許旋轉</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Allow rotation&lt;/h2&gt;
&lt;p&gt;Rotates sprites by 90 degrees where they fit better. The direction, clockwise or counterclockwise, comes from the data format.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;允許旋轉&lt;/h2&gt;
&lt;p&gt;在能放得更好的位置將 Sprite 旋轉 90 度。順時針或逆時針由資料格式決定。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Detect identical sprites</source>
        <translation>偵測相同的 Sprite</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto alias&lt;/h2&gt;
&lt;p&gt;Identical sprites are stored once in the sheet but listed each time in the data file.&lt;/p&gt;&lt;p&gt;Aliased sprites are marked with the stack icon.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;自動別名&lt;/h2&gt;
&lt;p&gt;相同的 Sprite 在 Sprite Sheet 中只儲存一次，但在資料檔中每次都會列出。&lt;/p&gt;&lt;p&gt;別名 Sprite 會以堆疊圖示標示。&lt;/p&gt;</translation>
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
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Save defaults</source>
        <extracomment>Menu command: saves the current settings as the defaults for new projects</extracomment>
        <translation>儲存預設值</translation>
    </message>
    <message>
        <source>Save the current settings as default values</source>
        <translation>將目前的設定儲存為預設值</translation>
    </message>
    <message>
        <source>Publish sprite sheet</source>
        <translation>發佈 Sprite Sheet</translation>
    </message>
    <message>
        <source>Publish current sprite sheet</source>
        <translation>發佈目前的 Sprite Sheet</translation>
    </message>
    <message>
        <source>Force publish sprite sheet</source>
        <translation>強制發佈 Sprite Sheet</translation>
    </message>
    <message>
        <source>Forces publishing of current sprite sheet</source>
        <translation>強制發佈目前的 Sprite Sheet</translation>
    </message>
    <message>
        <source>Add sprites...</source>
        <translation>新增 Sprite...</translation>
    </message>
    <message>
        <source>Add a new sprite to the sheet</source>
        <translation>將新的 Sprite 加入 Sprite Sheet</translation>
    </message>
    <message>
        <source>Add smart folder...</source>
        <translation>新增智慧資料夾...</translation>
    </message>
    <message>
        <source>Add a folder containing sprites</source>
        <translation>新增包含 Sprite 的資料夾</translation>
    </message>
    <message>
        <source>Remove sprites</source>
        <translation>移除 Sprite</translation>
    </message>
    <message>
        <source>Remove selected sprites from sprite sheet</source>
        <translation>從 Sprite Sheet 移除選取的 Sprite</translation>
    </message>
    <message>
        <source>PVR Viewer...</source>
        <translation>PVR 檢視器...</translation>
    </message>
    <message>
        <source>PVR Viewer</source>
        <translation>PVR 檢視器</translation>
    </message>
    <message>
        <source>Split sheet...</source>
        <translation>拆分 Sprite Sheet...</translation>
    </message>
    <message>
        <source>Texture splitter</source>
        <translation>紋理拆分工具</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite 設定</translation>
    </message>
    <message>
        <source>Pivot points, sprite scaling</source>
        <translation>軸心點、Sprite 縮放</translation>
    </message>
    <message>
        <source>Preview Anims</source>
        <extracomment>Toolbar button: previews the animations (&quot;Anims&quot; is short for animations)</extracomment>
        <translation>預覽動畫</translation>
    </message>
    <message>
        <source>Preview animations</source>
        <translation>預覽動畫</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; is not available. Choose another data format.</source>
        <translation>無法使用資料格式「%1」。請選擇其他資料格式。</translation>
    </message>
    <message>
        <source>The data format &apos;%1&apos; cannot write data files.</source>
        <translation>資料格式「%1」無法寫入資料檔。</translation>
    </message>
    <message>
        <source>Save current settings as defaults?</source>
        <translation>要將目前的設定儲存為預設值嗎？</translation>
    </message>
    <message>
        <source>Any new project will start with these values.&lt;br&gt;&lt;br&gt;You can restore the built-in defaults using &lt;i&gt;Reset sprite sheet default settings&lt;/i&gt; in the Preferences.</source>
        <translation>之後建立的所有新專案都會使用這些值。&lt;br&gt;&lt;br&gt;您可以在偏好設定中使用&lt;i&gt;重設 Sprite Sheet 預設設定&lt;/i&gt;來還原內建的預設值。</translation>
    </message>
    <message>
        <source>All formats (%1)</source>
        <extracomment>File type filter of a file dialog; %1 is a list of patterns such as *.png *.jpg</extracomment>
        <translation>所有格式 (%1)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>選擇要開啟的一個或多個檔案</translation>
    </message>
    <message>
        <source>Open Sprites Folder</source>
        <translation>開啟 Sprite 資料夾</translation>
    </message>
    <message>
        <source>RAM: </source>
        <extracomment>Status bar: the sheet&apos;s estimated memory use follows</extracomment>
        <translation>記憶體： </translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n 個 Sprite 放不下</numerusform>
        </translation>
    </message>
    <message>
        <source>Empty texture</source>
        <translation>空白紋理</translation>
    </message>
    <message numerus="yes">
        <source>%n sheets</source>
        <translation>
            <numerusform>%n 張 Sprite Sheet</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Sprite %7 of size %1x%2 can&apos;t fit in texture %3x%4 using extrude %5 and border padding %6.&lt;/p&gt;</source>
        <extracomment>%7 is a sprite name, %1x%2 its size, %3x%4 the texture size in pixels; %5 and %6 are numbers of pixels</extracomment>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;尺寸 %1x%2 的 Sprite %7 在擠出 %5、邊框間距 %6 時放不進 %3x%4 的紋理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;white-space:pre&apos;&gt;Not all sprites could be packed into the texture:&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;white-space:pre&apos;&gt;並非所有 Sprite 都能打包進紋理：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;increase texture size&lt;/li&gt;</source>
        <translation>&lt;li&gt;增大紋理尺寸&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;reduce number of sprites&lt;/li&gt;</source>
        <translation>&lt;li&gt;減少 Sprite 數量&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;enable multipack&lt;/li&gt;</source>
        <translation>&lt;li&gt;啟用多重打包&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease border padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;減少邊框間距，目前為 %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease shape padding, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;減少形狀間距，目前為 %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;decrease extrude, currently %1&lt;/li&gt;</source>
        <translation>&lt;li&gt;減少擠出，目前為 %1&lt;/li&gt;</translation>
    </message>
    <message>
        <source>Variant %1: %2</source>
        <extracomment>%1 is the name of a scaling variant, %2 its problems</extracomment>
        <translation>變體 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded</source>
        <translation>
            <numerusform>%n 張影像無法載入</numerusform>
        </translation>
    </message>
    <message>
        <source>other variants have problems</source>
        <extracomment>Status bar: added after the status of the scaling variant shown</extracomment>
        <translation>其他變體有問題</translation>
    </message>
</context>
<context>
    <name>MosaicryApplication</name>
    <message>
        <source>Install Command Line Tool</source>
        <translation>安裝命令列工具</translation>
    </message>
    <message>
        <source>Install command line client</source>
        <translation>安裝命令列用戶端</translation>
    </message>
    <message>
        <source>Exporter Error</source>
        <translation>匯出器錯誤</translation>
    </message>
    <message>
        <source>Failed to load exporter(s):&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>無法載入匯出器：&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>exporter</source>
        <extracomment>An item the feedback message sends (the data format last used); fills %1 of &quot;...the operating system%1, is sent to us...&quot;</extracomment>
        <translation>匯出器</translation>
    </message>
</context>
<context>
    <name>MosaicryFrameworkSelector</name>
    <message>
        <source>Select format</source>
        <translation>選擇格式</translation>
    </message>
    <message>
        <source>Convert format</source>
        <translation>轉換格式</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select data file format&lt;/b&gt;&lt;small&gt;&lt;p&gt;The data file is a text file that contains coordinates of the sprites within the sheet.&lt;/p&gt;&lt;/small&gt;</source>
        <translation>&lt;b&gt;選擇資料檔格式&lt;/b&gt;&lt;small&gt;&lt;p&gt;資料檔是一個文字檔，記錄 Sprite 在 Sprite Sheet 中的座標。&lt;/p&gt;&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>NormalMapSettings</name>
    <message>
        <source>Normal map</source>
        <translation>法線貼圖</translation>
    </message>
    <message>
        <source>Pack with same layout</source>
        <extracomment>Setting label of a check box</extracomment>
        <translation>以相同版面配置打包</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Pack with same layout&lt;/h2&gt;
&lt;p&gt;Sprite images and their corresponding normal maps are packed on separate sprite sheets, using the same layout.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;以相同版面配置打包&lt;/h2&gt;
&lt;p&gt;Sprite 圖片與其對應的法線貼圖會以相同的版面配置，分別打包到不同的 Sprite Sheet 上。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <extracomment>Setting label of a check box: find the normal maps automatically</extracomment>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Auto-detect normal maps&lt;/h2&gt;&lt;p&gt;Heuristics find out which images are normal maps.&lt;/p&gt;&lt;p&gt;When they fail, switch this option off and mark the normal maps with the path filter or the suffix.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;自動偵測法線貼圖&lt;/h2&gt;&lt;p&gt;以啟發式方法判斷哪些圖片是法線貼圖。&lt;/p&gt;&lt;p&gt;若判斷失敗，請關閉此選項，並以路徑篩選條件或後綴標示法線貼圖。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Path filter</source>
        <extracomment>Setting label: text in the file paths that marks normal maps</extracomment>
        <translation>路徑篩選條件</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Path filter&lt;/h2&gt;&lt;p&gt;With auto-detection off, every image whose file path contains this text is a normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;路徑篩選條件&lt;/h2&gt;&lt;p&gt;關閉自動偵測時，檔案路徑中包含此文字的所有圖片都視為法線貼圖。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal map suffix</source>
        <translation>法線貼圖後綴</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Normal map suffix&lt;/h2&gt;&lt;p&gt;With the suffix &lt;tt&gt;_n&lt;/tt&gt;, &lt;tt&gt;sprite.png&lt;/tt&gt; is a sprite and &lt;tt&gt;sprite_n.png&lt;/tt&gt; its normal map.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;法線貼圖後綴&lt;/h2&gt;&lt;p&gt;使用後綴 &lt;tt&gt;_n&lt;/tt&gt; 時，&lt;tt&gt;sprite.png&lt;/tt&gt; 是 Sprite，而 &lt;tt&gt;sprite_n.png&lt;/tt&gt; 是它的法線貼圖。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sprite sheet file</source>
        <translation>Sprite Sheet 檔案</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Sprite sheet file&lt;/h2&gt;&lt;p&gt;The file name of the normal-map sheet.&lt;/p&gt;&lt;p&gt;It uses the layout of the main sheet, so no extra data file is written.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sprite Sheet 檔案&lt;/h2&gt;&lt;p&gt;法線貼圖 Sprite Sheet 的檔案名稱。&lt;/p&gt;&lt;p&gt;它使用主要 Sprite Sheet 的版面配置，因此不會另外寫出資料檔。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OutputClashCheck</name>
    <message>
        <source>%1 and %2 name the same file: %3</source>
        <extracomment>%1 and %2 name two outputs (options such as --sheet and --data, or fields such as Texture file and Data file), or an output and a file the run writes beside its outputs (the publish&apos;s journal, QRV_LOG_FILE); %3 is the file both lead to</extracomment>
        <translation>%1 和 %2 指向同一個檔案：%3</translation>
    </message>
    <message>
        <source>%1 names the same file for two scaling variants: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 為兩個縮放變體指向同一個檔案：%2</translation>
    </message>
    <message>
        <source>%1 names the same file for two sheets: %2</source>
        <extracomment>%1 names an output (an option such as --sheet, or a field such as Texture file), %2 is a file</extracomment>
        <translation>%1 為兩張 Sprite Sheet 指向同一個檔案：%2</translation>
    </message>
    <message>
        <source>Texture file</source>
        <extracomment>The setting that names the sheet image</extracomment>
        <translation>紋理檔案</translation>
    </message>
    <message>
        <source>Normal map sheet file</source>
        <extracomment>The setting that names the sheet of normal maps</extracomment>
        <translation>法線貼圖 Sprite Sheet 檔案</translation>
    </message>
    <message>
        <source>the publish&apos;s journal</source>
        <extracomment>Names a file in a message such as &quot;--data and the publish&apos;s journal name the same file: x&quot;</extracomment>
        <translation>發佈日誌</translation>
    </message>
</context>
<context>
    <name>OutputSettings</name>
    <message>
        <source>Data format</source>
        <translation>資料格式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Data Format&lt;/h2&gt;
&lt;p&gt;Choose the data format your game / web framework supports&lt;/p&gt;
&lt;p&gt;You can create your own data exporter in case your favorite framework is not yet supported.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;資料格式&lt;/h2&gt;
&lt;p&gt;請選擇您的遊戲或網頁框架支援的資料格式&lt;/p&gt;
&lt;p&gt;如果尚未支援您慣用的框架，您可以建立自己的資料匯出器。&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Trim sprite names</source>
        <extracomment>Setting label of a check box, not a command: removes the file extension from sprite names</extracomment>
        <translation>修剪 Sprite 名稱</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim sprite names&lt;/h2&gt;
&lt;p&gt;Removes image file extensions from the sprite names - e.g. .png, .tga, ....&lt;/p&gt;</source>
        <translation>&lt;h2&gt;修剪 Sprite 名稱&lt;/h2&gt;
&lt;p&gt;從 Sprite 名稱中移除圖片副檔名，例如 .png、.tga、....&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Prepend folder name</source>
        <extracomment>Setting label of a check box: puts the smart folder&apos;s name before each sprite name</extracomment>
        <translation>加上資料夾名稱前綴</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Prepend smart folder name&lt;/h2&gt;
&lt;p&gt;Prepends the smart folder&apos;s name as part of the sprite name.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;加上智慧資料夾名稱前綴&lt;/h2&gt;
&lt;p&gt;將智慧資料夾的名稱加在 Sprite 名稱前面，作為名稱的一部分。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-detect animations</source>
        <extracomment>Setting label of a check box: numbered sprites are grouped into animations</extracomment>
        <translation>自動偵測動畫</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;Auto-detect animations&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sprites ending with a number (e.g. walk_001, walk_002, ...) will be grouped as animation in the data file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:x-large; font-weight:600;&quot;&gt;自動偵測動畫&lt;/span&gt;&lt;/p&gt;&lt;p&gt;名稱以數字結尾的 Sprite（例如 walk_001、walk_002、...）會在資料檔中歸為同一個動畫。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cache busting</source>
        <extracomment>Setting label of a check box: a hash added to the texture name makes browsers load the new texture</extracomment>
        <translation>快取破壞</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Enable cache busting&lt;/h2&gt;
&lt;p&gt;Appends a short hash (e.g. &lt;tt&gt;?v=abc123&lt;/tt&gt;) to the texture file name written to the data file. Browsers will reload the texture whenever its contents change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;啟用快取破壞&lt;/h2&gt;
&lt;p&gt;在寫入資料檔的紋理檔案名稱後面附加一段簡短的雜湊值（例如 &lt;tt&gt;?v=abc123&lt;/tt&gt;）。每當紋理內容變更時，瀏覽器就會重新載入紋理。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Texture path</source>
        <extracomment>Setting label: a path written before the texture file name in the data file</extracomment>
        <translation>紋理路徑</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Texture path&lt;/h2&gt;
&lt;p&gt;This value can be used to prepend a path before the file name of the texture in the data file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;紋理路徑&lt;/h2&gt;
&lt;p&gt;此值可用來在資料檔中的紋理檔案名稱前面加上路徑。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Filtering</source>
        <extracomment>Setting label: the texture filter written into libGDX atlas files</extracomment>
        <translation>篩選</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Filtering&lt;/h2&gt;
&lt;p&gt;Sets the filtering values in the LibGDX exporter.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;篩選&lt;/h2&gt;
&lt;p&gt;設定 LibGDX 匯出器中的篩選值。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PackerCore</name>
    <message>
        <source>Optimizing free space failed: %1</source>
        <translation>最佳化可用空間失敗：%1</translation>
    </message>
    <message>
        <source>Optimizing free space failed with an unknown error.</source>
        <translation>最佳化可用空間時發生未知錯誤，作業失敗。</translation>
    </message>
    <message>
        <source>Packing duration: %1ms</source>
        <translation>打包耗時：%1ms</translation>
    </message>
    <message>
        <source>Best result: %1x%2. Optimizing...</source>
        <translation>最佳結果：%1x%2。正在最佳化...</translation>
    </message>
    <message>
        <source>Optimizing free space</source>
        <translation>正在最佳化可用空間</translation>
    </message>
</context>
<context>
    <name>PackerJob</name>
    <message>
        <source>Unknown exporter</source>
        <translation>未知的匯出器</translation>
    </message>
    <message>
        <source>Caught unknown exception - please report to </source>
        <translation>攔截到未知的例外狀況，請回報至 </translation>
    </message>
    <message>
        <source>CommonDivisorX must be &gt;= 1</source>
        <translation>CommonDivisorX 必須 &gt;= 1</translation>
    </message>
    <message>
        <source>CommonDivisorY must be &gt;= 1</source>
        <translation>CommonDivisorY 必須 &gt;= 1</translation>
    </message>
    <message>
        <source>Force identical layout not supported when using polygon trimming</source>
        <translation>使用多邊形修剪時，不支援強制相同版面配置</translation>
    </message>
    <message>
        <source>Tracer tolerance must not be negative, is %1</source>
        <translation>描邊容許度不可為負數，目前為 %1</translation>
    </message>
    <message>
        <source>Checking for modified files</source>
        <translation>正在檢查已修改的檔案</translation>
    </message>
    <message>
        <source>Input files have the same content, nothing to do</source>
        <translation>輸入檔案內容相同，無需處理</translation>
    </message>
    <message>
        <source>Calculating layout</source>
        <translation>正在計算版面配置</translation>
    </message>
    <message>
        <source>Calculating layout for %1</source>
        <extracomment>%1 is the name of a scaling variant</extracomment>
        <translation>正在計算 %1 的版面配置</translation>
    </message>
    <message>
        <source>Output files are newer than the input files, nothing to do</source>
        <translation>輸出檔案比輸入檔案新，無需處理</translation>
    </message>
    <message>
        <source>Unknown exporter %1</source>
        <translation>未知的匯出器 %1</translation>
    </message>
    <message>
        <source>No sprite sheet written</source>
        <translation>未寫出任何 Sprite Sheet</translation>
    </message>
    <message>
        <source>No file name set.</source>
        <translation>未設定檔案名稱。</translation>
    </message>
    <message>
        <source>Recovered the outputs of an interrupted publish</source>
        <translation>已復原一次中斷的發佈所產生的輸出</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Ends a shortened list of file names: %n names are not shown</extracomment>
        <translation>
            <numerusform>以及其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Sprite sheet file names changed: %1 no longer written.
Check the new output file names and update any code, scenes or scripts referencing the old ones.</source>
        <translation>Sprite Sheet 檔案名稱已變更：不再寫出 %1。
請檢查新的輸出檔案名稱，並更新所有參照舊名稱的程式碼、場景或指令碼。</translation>
    </message>
    <message>
        <source>Some sprites are too big for a texture %1x%2, extrude %3, border padding %4:</source>
        <extracomment>%1x%2 is the texture size in pixels; %3 and %4 are numbers of pixels</extracomment>
        <translation>部分 Sprite 對於 %1x%2 的紋理來說太大（擠出 %3，邊框間距 %4）：</translation>
    </message>
    <message>
        <source>Ways to fix this:</source>
        <translation>解決方法：</translation>
    </message>
    <message>
        <source>  - increase texture size, minimum %1x%2</source>
        <translation>  - 加大紋理尺寸，至少 %1x%2</translation>
    </message>
    <message>
        <source>  - decrease border padding, currently %1</source>
        <translation>  - 減少邊框間距，目前為 %1</translation>
    </message>
    <message>
        <source>  - decrease extrude, currently %1</source>
        <translation>  - 減少擠出，目前為 %1</translation>
    </message>
    <message>
        <source>No space left to pack the following sprites:</source>
        <translation>沒有剩餘空間可打包下列 Sprite：</translation>
    </message>
    <message>
        <source>  - increase texture size, currently %1x%2</source>
        <translation>  - 加大紋理尺寸，目前為 %1x%2</translation>
    </message>
    <message>
        <source>  - reduce number of sprites</source>
        <translation>  - 減少 Sprite 數量</translation>
    </message>
    <message>
        <source>  - enable multipack</source>
        <translation>  - 啟用多重打包</translation>
    </message>
    <message>
        <source>  - decrease shape padding, currently %1</source>
        <translation>  - 減少形狀間距，目前為 %1</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%3&apos; is %1x%2</source>
        <extracomment>%3 is the name of a scaling variant, %1x%2 the sheet size in pixels</extracomment>
        <translation>變體「%3」產生的 Sprite Sheet 為 %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is %1x%2</source>
        <translation>產生的 Sprite Sheet 為 %1x%2</translation>
    </message>
    <message>
        <source>Resulting sprite sheets for variant &apos;%1&apos;:</source>
        <extracomment>%1 is the name of a scaling variant; a list of sheet sizes follows</extracomment>
        <translation>變體「%1」產生的 Sprite Sheet：</translation>
    </message>
    <message>
        <source>Resulting sprite sheets:</source>
        <translation>產生的 Sprite Sheet：</translation>
    </message>
    <message>
        <source>Resulting sprite sheet for variant &apos;%1&apos; is empty</source>
        <translation>變體「%1」產生的 Sprite Sheet 是空的</translation>
    </message>
    <message>
        <source>Resulting sprite sheet is empty</source>
        <translation>產生的 Sprite Sheet 是空的</translation>
    </message>
    <message numerus="yes">
        <source>%n not fitting sprites</source>
        <translation>
            <numerusform>%n 個 Sprite 放不下</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sprites cannot be packed on sprite sheet</source>
        <translation>
            <numerusform>%n 個 Sprite 無法打包到 Sprite Sheet 上</numerusform>
        </translation>
    </message>
    <message>
        <source>Out of memory while reading the sprite folders.</source>
        <translation>讀取精靈資料夾時記憶體不足。</translation>
    </message>
    <message>
        <source>Out of memory while loading the sprites.</source>
        <translation>載入精靈時記憶體不足。</translation>
    </message>
    <message>
        <source>Out of memory while preparing the sprites.</source>
        <translation>準備精靈時記憶體不足。</translation>
    </message>
    <message>
        <source>Out of memory while writing the sheets and data files.</source>
        <translation>寫入圖集和資料檔案時記憶體不足。</translation>
    </message>
    <message>
        <source>Out of memory while packing the sprites.</source>
        <translation>打包精靈時記憶體不足。</translation>
    </message>
    <message>
        <source>Out of memory while loading %1.</source>
        <extracomment>%1 is the path of a sprite file</extracomment>
        <translation>載入 %1 時記憶體不足。</translation>
    </message>
</context>
<context>
    <name>PackerJobProxy</name>
    <message>
        <source>Aborting.</source>
        <translation>正在中止。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Sent whether or not data collection is enabled, without any identifier: the update check sends the program version, whether beta updates are wanted, the operating system and its version and the interface language; the help items from our web site are fetched with the program version, the data format (only for formats that ship with the program), the interface language and the feed version.</source>
        <translation>無論是否啟用資料收集都會傳送，且不含任何識別碼：檢查更新時會傳送程式版本、是否接收 Beta 更新、作業系統及其版本，以及介面語言；從我們網站取得說明項目時，會傳送程式版本、資料格式（僅限程式內建的格式）、介面語言與資訊來源版本。</translation>
    </message>
    <message>
        <source>Your random user identifier: %1</source>
        <translation>您的隨機使用者識別碼：%1</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>Shown instead of the user identifier when none has been made</extracomment>
        <translation>尚無</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Support your own data format by adding a custom exporter.</source>
        <translation>新增自訂匯出器，即可支援您自己的資料格式。</translation>
    </message>
    <message>
        <source>Please restart Mosaicry after changing the exporter directory.</source>
        <translation>變更匯出器目錄後，請重新啟動 Mosaicry。</translation>
    </message>
    <message>
        <source>Custom exporter directory:</source>
        <translation>自訂匯出器目錄：</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of the section about custom exporters</extracomment>
        <translation>擴充功能</translation>
    </message>
    <message>
        <source>Grid colors:</source>
        <translation>格線顏色：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>(Mosaicry restart required)</source>
        <translation>（需要重新啟動 Mosaicry）</translation>
    </message>
    <message>
        <source>Automatically close publish dialog</source>
        <translation>自動關閉發佈對話方塊</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>使用者介面</translation>
    </message>
    <message>
        <source>Ignored global warnings:</source>
        <translation>已忽略的全域警告：</translation>
    </message>
    <message>
        <source>Sprite sheet default settings:</source>
        <translation>Sprite Sheet 預設設定：</translation>
    </message>
    <message>
        <source>All application settings:</source>
        <translation>所有應用程式設定：</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: resets what the label beside it names</extracomment>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation>重設組態</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mosaicry updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mosaicry 更新&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>包含 Beta 更新（Beta 版本一律啟用）</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>啟用資料收集</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>更新 &amp;&amp; 隱私權</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>First entry of the language list: use the language of the operating system</extracomment>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>請重新啟動應用程式以套用新的語言。</translation>
    </message>
    <message>
        <source>Reset saved defaults?</source>
        <translation>要重設已儲存的預設值嗎？</translation>
    </message>
    <message>
        <source>Do you really want to reset your saved default values to factory settings?</source>
        <translation>您確定要將已儲存的預設值重設為原廠設定嗎？</translation>
    </message>
    <message>
        <source>Reset all settings?</source>
        <translation>要重設所有設定嗎？</translation>
    </message>
    <message>
        <source>Do you want to reset Mosaicry?</source>
        <translation>您要重設 Mosaicry 嗎？</translation>
    </message>
    <message>
        <source>Mosaicry will be closed, and all your unsaved changes will be lost!</source>
        <translation>Mosaicry 將會關閉，所有未儲存的變更都會遺失！</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Unsupported file types.</source>
        <translation>不支援的檔案類型。</translation>
    </message>
    <message>
        <source>Unsupported file types: %1</source>
        <extracomment>%1 is a list of file extensions</extracomment>
        <translation>不支援的檔案類型：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n files skipped!</source>
        <translation>
            <numerusform>已略過 %n 個檔案！</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t remove items</source>
        <translation>無法移除項目</translation>
    </message>
    <message>
        <source>The following item(s) are inside a smart folder and can&apos;t be removed.
If you want to remove them you can move them on the file system or remove the smart folder from the sheet.

%1</source>
        <translation>下列項目位於智慧資料夾中，無法移除。
如果要移除，您可以在檔案系統中移動這些項目，或從 Sprite Sheet 移除該智慧資料夾。

%1</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Publish...</source>
        <translation>發佈...</translation>
    </message>
    <message>
        <source>Publishing...</source>
        <translation>正在發佈...</translation>
    </message>
    <message>
        <source>hide warnings</source>
        <extracomment>Check box: hides the warnings in the log</extracomment>
        <translation>隱藏警告</translation>
    </message>
    <message>
        <source>automatically close dialog on success</source>
        <translation>成功時自動關閉對話方塊</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Button: stops publishing</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Waiting ...</source>
        <translation>等待中 ...</translation>
    </message>
    <message>
        <source>Processing ...</source>
        <translation>處理中 ...</translation>
    </message>
    <message>
        <source>Aborted.</source>
        <translation>已中止。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n 個錯誤</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n 個警告</numerusform>
        </translation>
    </message>
    <message>
        <source>Publishing failed: no file was written.</source>
        <translation>發佈失敗：未寫入任何檔案。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Image format</source>
        <translation>圖片格式</translation>
    </message>
    <message>
        <source>Normal map with this name already exists</source>
        <translation>已存在同名的法線貼圖</translation>
    </message>
    <message>
        <source>Sprite name already in use</source>
        <translation>Sprite 名稱已被使用</translation>
    </message>
    <message>
        <source>Failed to load image: %1</source>
        <translation>無法載入圖片：%1</translation>
    </message>
    <message>
        <source>Can&apos;t derive a base factor for identical layout. Adjust the scale factors or set some of them to allow fractions</source>
        <translation>無法為相同版面配置推導出基本係數。請調整縮放係數，或允許其中部分係數使用小數</translation>
    </message>
    <message>
        <source>Places sprites on regular grid, the largest sprite determines the cell size</source>
        <translation>將 Sprite 擺放在規則的格線上，儲存格大小由最大的 Sprite 決定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Option --%1 (%2) is left out: another option already has that name.</source>
        <extracomment>%1 is an option name, %2 its description</extracomment>
        <translation>已略過選項 --%1 (%2)：已有其他選項使用該名稱。</translation>
    </message>
    <message>
        <source>Option --%1 requires a value</source>
        <translation>選項 --%1 需要一個值</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 greater or equal %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the smallest value allowed</extracomment>
        <translation>--%1 的值無效：%2，需要大於或等於 %4 的%3</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 less or equal than %4 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;), %4 the largest value allowed</extracomment>
        <translation>--%1 的值無效：%2，需要小於或等於 %4 的%3</translation>
    </message>
    <message>
        <source>Illegal value for --%1: %2, %3 required</source>
        <extracomment>%1 is an option name, %2 the value given, %3 the kind of value (e.g. &quot;integer number&quot;)</extracomment>
        <translation>--%1 的值無效：%2，需要%3</translation>
    </message>
    <message>
        <source>integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>整數</translation>
    </message>
    <message>
        <source>unsigned integer number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>無正負號整數</translation>
    </message>
    <message>
        <source>floating point number</source>
        <extracomment>Kind of value an option needs; fills %3 of &quot;Illegal value for --%1: %2, %3 required&quot;</extracomment>
        <translation>浮點數</translation>
    </message>
    <message>
        <source>Illegal value for --%1: &apos;%2&apos;, x,y coordinates required</source>
        <translation>--%1 的值無效：&apos;%2&apos;，需要 x,y 座標</translation>
    </message>
    <message>
        <source>Illegal color value specified for --%1.
Use 3 pairs of hexadecimal digits (0-9, a-f), each pair represents a color channel
in the order red, green, blue. E.g. ff0000 = red, ffffff = white, 000000 = black</source>
        <translation>為 --%1 指定的顏色值無效。
請使用 3 組十六進位數字 (0-9, a-f)，每組代表一個色版，
順序為紅、綠、藍。例如 ff0000 = 紅色、ffffff = 白色、000000 = 黑色</translation>
    </message>
    <message>
        <source>--enable-rotation is not available for format &quot;%1&quot;: the format does not support rotated sprites.</source>
        <translation>--enable-rotation 無法用於格式「%1」：此格式不支援旋轉的 Sprite。</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>已不再支援 ATF 紋理格式！</translation>
    </message>
    <message>
        <source>Can&apos;t derive ppm internal format. Please use --texture-format (ppm_ascii|ppm_binary)</source>
        <translation>無法推導出 ppm 內部格式。請使用 --texture-format (ppm_ascii|ppm_binary)</translation>
    </message>
    <message>
        <source>Unknown format: %1</source>
        <translation>未知的格式：%1</translation>
    </message>
    <message>
        <source>--auto-sd no longer supported, please use --variant option instead.</source>
        <translation>已不再支援 --auto-sd，請改用 --variant 選項。</translation>
    </message>
    <message>
        <source>--autosd-variant is deprecated, please use --variant option instead.</source>
        <translation>--autosd-variant 已淘汰，請改用 --variant 選項。</translation>
    </message>
    <message>
        <source>--main-extension is deprecated. Please use {v} as placeholder in file names instead.</source>
        <translation>--main-extension 已淘汰。請改在檔案名稱中使用 {v} 作為預留位置。</translation>
    </message>
    <message>
        <source>--variant: Value must contain at least &lt;scale&gt;:&lt;extension&gt;, is: %1</source>
        <extracomment>The text in angle brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant：值至少必須包含 &lt;scale&gt;:&lt;extension&gt;，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: First value must be a floating point value (scale), is: %1</source>
        <translation>--variant：第一個值必須是浮點數 (scale)，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: scale must be between 0.01 and 10.0, is: %1</source>
        <translation>--variant：scale 必須介於 0.01 與 10.0 之間，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: width specified, but height missing</source>
        <translation>--variant：已指定寬度，但缺少高度</translation>
    </message>
    <message>
        <source>--variant: Value must be &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]], is: %1</source>
        <extracomment>The text in angle and square brackets is the option&apos;s syntax: keep it; %1 is the value given</extracomment>
        <translation>--variant：值必須為 &lt;scale&gt;:&lt;name&gt;[:&lt;filter&gt;[:allowfraction][:&lt;width&gt;:&lt;height&gt;]]，目前為：%1</translation>
    </message>
    <message>
        <source>--content-protection env: the environment variable %1 is not set</source>
        <translation>--content-protection env：未設定環境變數 %1</translation>
    </message>
    <message>
        <source>Optimization levels for --png-opt-level: [0..7] where 0=off, 7=extreme, 2=default</source>
        <translation>--png-opt-level 的最佳化等級：[0..7]，其中 0=關閉、7=極致、2=預設</translation>
    </message>
    <message>
        <source>pkm output format is only supported with ETC1_RGB, ETC1_A, ETC2_RGB, ETC2_RGBA (current is %1)</source>
        <extracomment>%1 is the pixel format chosen; keep the pixel format names</extracomment>
        <translation>pkm 輸出格式僅支援 ETC1_RGB、ETC1_A、ETC2_RGB、ETC2_RGBA（目前為 %1）</translation>
    </message>
    <message>
        <source>--opt565 is no longer supported, please use --pixel-format RGB565 instead.</source>
        <translation>已不再支援 --opt565，請改用 --pixel-format RGB565。</translation>
    </message>
    <message>
        <source>--opt4444 is no longer supported, please use --pixel-format RGBA4444 instead.</source>
        <translation>已不再支援 --opt4444，請改用 --pixel-format RGBA4444。</translation>
    </message>
    <message>
        <source>Dither type not allowed for this pixel format. Use one of </source>
        <extracomment>A list of dither type names follows the text</extracomment>
        <translation>此像素格式不允許使用此混色類型。請使用下列其中之一： </translation>
    </message>
    <message>
        <source>--flip-pvr is deprecated. Please use --flip-y instead.</source>
        <translation>--flip-pvr 已淘汰。請改用 --flip-y。</translation>
    </message>
    <message>
        <source>--flip-y has no effect for texture format &apos;%1&apos;; only hardware texture formats (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) are flipped.</source>
        <extracomment>%1 is the file extension of the texture format, e.g. png</extracomment>
        <translation>--flip-y 對紋理格式「%1」沒有作用；只有硬體紋理格式 (pvr, ktx, ktx2, zktx, astc, basis, dds, pkm) 才會翻轉。</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits</source>
        <translation>ContentProtection 金鑰必須為 128 位元，即 32 個十六進位數字</translation>
    </message>
    <message>
        <source>ContentProtection key must be 128 bit - 32 hex digits [0-9A-F]</source>
        <translation>ContentProtection 金鑰必須為 128 位元，即 32 個十六進位數字 [0-9A-F]</translation>
    </message>
    <message>
        <source>ContentProtection currently only supported for .pvr.ccz</source>
        <translation>ContentProtection 目前僅支援 .pvr.ccz</translation>
    </message>
    <message>
        <source>&quot;--plist&quot; is deprecated. Please use &quot;--data &lt;filename&gt; --format cocos2d&quot; instead.</source>
        <translation>&quot;--plist&quot; 已淘汰。請改用 &quot;--data &lt;filename&gt; --format cocos2d&quot;。</translation>
    </message>
    <message>
        <source>Either specify output file or use --texture-format</source>
        <translation>請指定輸出檔案，或使用 --texture-format</translation>
    </message>
    <message>
        <source>Output file extension &apos;%1&apos; doesn&apos;t match &apos;%2&apos; (--texture-format %3)</source>
        <extracomment>%1 is the output file&apos;s extension, %2 the extension the texture format needs, %3 the name of that texture format</extracomment>
        <translation>輸出檔案副檔名「%1」與「%2」不符 (--texture-format %3)</translation>
    </message>
    <message>
        <source>Cannot write %1 as a value of enum %2</source>
        <translation>無法將 %1 寫為列舉 %2 的值</translation>
    </message>
    <message>
        <source>%1 is not element of enum TextureFormat. Possible values are %2</source>
        <translation>%1 不是列舉 TextureFormat 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum OutputFormat. Possible values are %2</source>
        <translation>%1 不是列舉 OutputFormat 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DxtCompressionMode. Possible values are %2</source>
        <translation>%1 不是列舉 DxtCompressionMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum JpegXrColorMode. Possible values are %2</source>
        <translation>%1 不是列舉 JpegXrColorMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PvrCompressionQuality. Possible values are %2</source>
        <translation>%1 不是列舉 PvrCompressionQuality 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc1CompressionQuality. Possible values are %2</source>
        <translation>%1 不是列舉 Etc1CompressionQuality 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Etc2CompressionQuality. Possible values are %2</source>
        <translation>%1 不是列舉 Etc2CompressionQuality 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum DitherType. Possible values are %2</source>
        <translation>%1 不是列舉 DitherType 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlphaHandling. Possible values are %2</source>
        <translation>%1 不是列舉 AlphaHandling 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum MultiPackMode. Possible values are %2</source>
        <translation>%1 不是列舉 MultiPackMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum TrimMode. Possible values are %2</source>
        <translation>%1 不是列舉 TrimMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum PivotPoint. Possible values are %2</source>
        <translation>%1 不是列舉 PivotPoint 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmId. Possible values are %2</source>
        <translation>%1 不是列舉 AlgorithmId 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum AlgorithmFreeSizeMode. Possible values are %2</source>
        <translation>%1 不是列舉 AlgorithmFreeSizeMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SizeConstraints. Possible values are %2</source>
        <translation>%1 不是列舉 SizeConstraints 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Heuristic. Possible values are %2</source>
        <translation>%1 不是列舉 Heuristic 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum SortBy. Possible values are %2</source>
        <translation>%1 不是列舉 SortBy 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Order. Possible values are %2</source>
        <translation>%1 不是列舉 Order 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum Filtering. Possible values are %2</source>
        <translation>%1 不是列舉 Filtering 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>%1 is not element of enum ScaleMode. Possible values are %2</source>
        <translation>%1 不是列舉 ScaleMode 的成員。可用的值為 %2</translation>
    </message>
    <message>
        <source>Invalid number &quot;%1&quot; in &lt;%2&gt; (line %3)</source>
        <extracomment>%1 is the text found, %2 an XML element name, %3 a line number in the file</extracomment>
        <translation>&lt;%2&gt; 中的數字「%1」無效（第 %3 行）</translation>
    </message>
    <message>
        <source>Trying to parse a node of type %1 as %2 (line %3)</source>
        <extracomment>%1 is the XML element found, %2 the one expected, %3 a line number in the file</extracomment>
        <translation>嘗試將類型為 %1 的節點解析為 %2（第 %3 行）</translation>
    </message>
    <message>
        <source>invalid content in &lt;point_f&gt;</source>
        <translation>&lt;point_f&gt; 中的內容無效</translation>
    </message>
    <message>
        <source>invalid content in &lt;rect&gt;</source>
        <translation>&lt;rect&gt; 中的內容無效</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing in &lt;QSize&gt;</source>
        <translation>&lt;QSize&gt; 中缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;key&gt; missing</source>
        <translation>缺少 &lt;key&gt;</translation>
    </message>
    <message>
        <source>Unknown algorithm</source>
        <translation>未知的演算法</translation>
    </message>
    <message>
        <source>Unknown algorithm: %1
Available algorithms: %2</source>
        <translation>未知的演算法：%1
可用的演算法：%2</translation>
    </message>
    <message>
        <source>Collecting aliases</source>
        <extracomment>Progress step: finding sprites with identical images (aliases)</extracomment>
        <translation>正在收集別名</translation>
    </message>
    <message>
        <source>Synchronizing sprite data</source>
        <translation>正在同步 Sprite 資料</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Progress step while packing: the sprites are being sorted</extracomment>
        <translation>正在排序</translation>
    </message>
    <message>
        <source>Optimizing sprites</source>
        <translation>正在最佳化 Sprite</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with size constraint POT.</source>
        <translation>固定寬度與尺寸限制 POT 衝突。</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with size constraint POT.</source>
        <translation>固定高度與尺寸限制 POT 衝突。</translation>
    </message>
    <message>
        <source>Size constraint POT is in conflict with base factor (%1)</source>
        <translation>尺寸限制 POT 與基本係數 (%1) 衝突</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>固定紋理寬度與尺寸限制「4 的倍數」衝突。</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with size constraint &quot;Multiple of 4&quot;.</source>
        <translation>固定紋理高度與尺寸限制「4 的倍數」衝突。</translation>
    </message>
    <message>
        <source>Fixed texture width is in conflict with compression block size (%1).</source>
        <translation>固定紋理寬度與壓縮區塊大小 (%1) 衝突。</translation>
    </message>
    <message>
        <source>Fixed texture height is in conflict with compression block size (%1).</source>
        <translation>固定紋理高度與壓縮區塊大小 (%1) 衝突。</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with word aligned textures.</source>
        <translation>固定寬度與字組對齊的紋理衝突。</translation>
    </message>
    <message>
        <source>Fixed size width is in conflict with force squared</source>
        <translation>固定寬度與強制正方形衝突</translation>
    </message>
    <message>
        <source>Fixed size height is in conflict with force squared</source>
        <translation>固定高度與強制正方形衝突</translation>
    </message>
    <message>
        <source>Fixed width must be a multiple of the base factor (%1)</source>
        <translation>固定寬度必須是基本係數 (%1) 的倍數</translation>
    </message>
    <message>
        <source>Fixed height must be a multiple of the base factor (%1)</source>
        <translation>固定高度必須是基本係數 (%1) 的倍數</translation>
    </message>
    <message>
        <source>Fixed texture width: Exporter requires width to be a multiple of %1</source>
        <translation>固定紋理寬度：匯出器要求寬度必須是 %1 的倍數</translation>
    </message>
    <message>
        <source>Fixed texture height: Exporter requires height to be a multiple of %1</source>
        <translation>固定紋理高度：匯出器要求高度必須是 %1 的倍數</translation>
    </message>
    <message>
        <source>Packing ran out of memory. Reduce the maximum texture size or the shape padding.</source>
        <translation>打包時記憶體不足。請降低紋理的最大尺寸或形狀間距。</translation>
    </message>
    <message>
        <source>Shape padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>形狀間距 %1 對 Polygon 打包器來說過大，最大值為 %2。</translation>
    </message>
    <message>
        <source>Border padding %1 is too large for the Polygon packer, the maximum is %2.</source>
        <translation>邊框間距 %1 對 Polygon 打包器來說過大，最大值為 %2。</translation>
    </message>
    <message>
        <source>Unable to pack &apos;%1&apos; (no shapes), please contact %2</source>
        <extracomment>%1 is a sprite name, %2 the support email address</extracomment>
        <translation>無法打包「%1」（沒有形狀），請聯絡 %2</translation>
    </message>
    <message>
        <source>Packing: trial %1 / %2</source>
        <extracomment>%1 is the number of the current trial, %2 the number of trials</extracomment>
        <translation>打包中：第 %1 / %2 次嘗試</translation>
    </message>
    <message>
        <source>Exporter %1: Filetype %2 already set</source>
        <extracomment>%1 is the id of a data format, %2 the internal name of a kind of output file</extracomment>
        <translation>匯出器 %1：檔案類型 %2 已設定</translation>
    </message>
    <message>
        <source>No info found for datatype %1</source>
        <translation>找不到資料類型 %1 的資訊</translation>
    </message>
    <message>
        <source>Please add &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; to your Unity project.&lt;br&gt;See &lt;a href=&apos;%2&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>請將 &lt;a href=&apos;%1&apos;&gt;Mosaicry Importer&lt;/a&gt; 加入您的 Unity 專案。&lt;br&gt;詳細資訊請參閱 &lt;a href=&apos;%2&apos;&gt;Unity 入門&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>--variant: width must be integer, is: %1</source>
        <translation>--variant：寬度必須是整數，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: width must at least be 1, is: %1</source>
        <translation>--variant：寬度至少必須為 1，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: height must be integer, is: %1</source>
        <translation>--variant：高度必須是整數，目前為：%1</translation>
    </message>
    <message>
        <source>--variant: height must at least be 1, is: %1</source>
        <translation>--variant：高度至少必須為 1，目前為：%1</translation>
    </message>
</context>
<context>
    <name>ScaleMode</name>
    <message>
        <source>Smooth</source>
        <extracomment>A scaling method (an adjective): smooth interpolation</extracomment>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A scaling method (an adjective): nearest neighbour, fast</extracomment>
        <translation>快速</translation>
    </message>
    <message>
        <source>Fast (Nearest Neighbor)</source>
        <translation>快速（最近鄰）</translation>
    </message>
    <message>
        <source>Scale2x</source>
        <translation>Scale2x</translation>
    </message>
    <message>
        <source>Scale2x (fixed 2x upscaling)</source>
        <translation>Scale2x（固定放大 2 倍）</translation>
    </message>
    <message>
        <source>Scale3x</source>
        <translation>Scale3x</translation>
    </message>
    <message>
        <source>Scale3x (fixed 3x upscaling)</source>
        <translation>Scale3x（固定放大 3 倍）</translation>
    </message>
    <message>
        <source>Scale4x</source>
        <translation>Scale4x</translation>
    </message>
    <message>
        <source>Scale4x (fixed 4x upscaling)</source>
        <translation>Scale4x（固定放大 4 倍）</translation>
    </message>
    <message>
        <source>Eagle2x</source>
        <translation>Eagle2x</translation>
    </message>
    <message>
        <source>Eagle2x (fixed 2x upscaling)</source>
        <translation>Eagle2x（固定放大 2 倍）</translation>
    </message>
    <message>
        <source>Hq2x</source>
        <translation>Hq2x</translation>
    </message>
    <message>
        <source>Hq2x (fixed 2x upscaling)</source>
        <translation>Hq2x（固定放大 2 倍）</translation>
    </message>
</context>
<context>
    <name>ScalingVariantWidget</name>
    <message>
        <source>accept fractional values</source>
        <extracomment>Check box: with identical layout, allow sprite positions that are not whole pixels</extracomment>
        <translation>接受小數值</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the scaling variant up in the list</extracomment>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the scaling variant down in the list</extracomment>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button: removes the scaling variant</extracomment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Variant name</source>
        <translation>變體名稱</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>Label: the scale factor of the variant (a noun)</extracomment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Sprite filter</source>
        <extracomment>Label: text that picks the sprites of this variant (a noun)</extracomment>
        <translation>Sprite 篩選條件</translation>
    </message>
    <message>
        <source>Max. texture size</source>
        <translation>紋理最大尺寸</translation>
    </message>
    <message>
        <source>Identical layout</source>
        <extracomment>Label of the check box &quot;accept fractional values&quot;</extracomment>
        <translation>相同版面配置</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>最小縮放比例為 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button: sets the scale to 0.01</extracomment>
        <translation>設為 0.01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>最大縮放比例為 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button: sets the scale to 10</extracomment>
        <translation>設為 10</translation>
    </message>
    <message>
        <source>A variant with this name already exists</source>
        <translation>已存在同名的變體</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsDialog</name>
    <message>
        <source>Scaling variants</source>
        <translation>縮放變體</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:16pt;&quot;&gt;Scaling variants&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:16pt;&quot;&gt;縮放變體&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: replaces the variants with those of the chosen preset</extracomment>
        <translation>套用</translation>
    </message>
    <message>
        <source>Force identical layout</source>
        <translation>強制相同版面配置</translation>
    </message>
    <message>
        <source>Common factor:</source>
        <translation>公因數：</translation>
    </message>
    <message>
        <source>generic @2x</source>
        <extracomment>Name of a preset of scaling variants; keep @2x</extracomment>
        <translation>通用 @2x</translation>
    </message>
    <message>
        <source>generic @4x</source>
        <translation>通用 @4x</translation>
    </message>
    <message>
        <source>generic -hd -sd</source>
        <translation>通用 -hd -sd</translation>
    </message>
    <message>
        <source>generic -hd -md -sd</source>
        <translation>通用 -hd -md -sd</translation>
    </message>
    <message>
        <source>folders: /hd/ /sd/</source>
        <extracomment>Name of a preset of scaling variants written into the folders hd and sd; keep the folder names</extracomment>
        <translation>資料夾：/hd/ /sd/</translation>
    </message>
    <message>
        <source>folders: /hd/ /md/ /sd/</source>
        <translation>資料夾：/hd/ /md/ /sd/</translation>
    </message>
    <message>
        <source>No scaling variants</source>
        <translation>無縮放變體</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>Preset list entry: the variants match no preset</extracomment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Force identical layout cannot be used in combination with
sprite filters or polygon trimming.</source>
        <translation>強制相同版面配置無法與
Sprite 篩選條件或多邊形修剪一起使用。</translation>
    </message>
    <message>
        <source>Common factor: ERROR</source>
        <translation>公因數：錯誤</translation>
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

無法在 1..64 像素的範圍內&lt;br/&gt;
推導出縮放的公因數。&lt;br/&gt;&lt;br/&gt;

請選擇能產生整數值的縮放係數，&lt;br/&gt;
例如
&lt;ul&gt;&lt;li&gt;0.5 =&gt; 2&lt;/li&gt;&lt;li&gt;0.25 =&gt; 4&lt;/li&gt;&lt;li&gt;0.125 =&gt; 8&lt;/li&gt;&lt;/ul&gt;

其他某些係數也可能適用：
&lt;ul&gt;&lt;li&gt;0.66666666 =&gt; 1.5&lt;/li&gt;&lt;li&gt;0.83333333 =&gt; 1.2&lt;/li&gt;&lt;/ul&gt;

最後的辦法是勾選&lt;em&gt;接受小數值&lt;/em&gt;，&lt;br/&gt;
允許部分係數使用小數值，&lt;br/&gt;
但這可能會導致 Sprite 出現瑕疵。

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Common factor: %1</source>
        <translation>公因數：%1</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3 (accepted as fraction)&lt;/td&gt;&lt;/tr&gt;</source>
        <extracomment>%1 is the common factor, %2 a scale factor, %3 their product</extracomment>
        <translation>&lt;tr&gt;&lt;td&gt;%1 * %2&lt;/td&gt;&lt;td&gt; = %3（以小數接受）&lt;/td&gt;&lt;/tr&gt;</translation>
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

Sprite Sheet 的公因數為 %1。&lt;br/&gt;&lt;br/&gt;

這表示所有為此值倍數的數值&lt;br/&gt;
乘以縮放係數後，&lt;br/&gt;
都會得到整數。例如：&lt;br/&gt;
&lt;table&gt;%2&lt;/table&gt;&lt;br/&gt;&lt;br/&gt;

所有間距都會由此值推導而來，Sprite 也會&lt;br/&gt;
加上間距以符合此係數的倍數。&lt;br/&gt;&lt;br/&gt;

如果此值過高，您可以針對個別縮放係數勾選&lt;em&gt;接受小數值&lt;/em&gt;&lt;br/&gt;
，但這可能會在算繪 Sprite 時&lt;br/&gt;
產生瑕疵

&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Failed to apply preset</source>
        <translation>無法套用預設集</translation>
    </message>
</context>
<context>
    <name>ScalingVariantsList</name>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a scaling variant</extracomment>
        <translation>新增</translation>
    </message>
    <message>
        <source>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;Variant name&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The name of the variant. With more than one variant the data and texture file names must contain {v}: Mosaicry writes one set of files per variant and replaces {v} by the variant name.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;The factor by which Mosaicry scales sprites that exist in one resolution only, to make this variant.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite filter&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;Puts already-scaled sprites on different sheets. With several matching filters the longest match wins; an empty filter matches all sprites.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Max. texture size&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;A maximum sheet size for this variant; it replaces the maximum of the layout settings.&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Allow fractional values&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;With an enforced identical layout Mosaicry keeps all sprite coordinates integral in every variant; this flag allows fractional values.&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</source>
        <translation>&lt;dl&gt;&lt;dt&gt;&lt;b&gt;變體名稱&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;變體的名稱。有多個變體時，資料檔與紋理檔案的名稱中必須包含 {v}：Mosaicry 會為每個變體寫出一組檔案，並以變體名稱取代 {v}。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;縮放&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;對於只有單一解析度的 Sprite，Mosaicry 以此係數縮放它們來製作此變體。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;Sprite 篩選條件&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;將已縮放好的 Sprite 放到不同的 Sprite Sheet 上。若有多個篩選條件符合，以最長的符合者為準；空白的篩選條件符合所有 Sprite。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;紋理最大尺寸&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;此變體的 Sprite Sheet 最大尺寸；它會取代版面配置設定中的最大值。&lt;/p&gt;&lt;/dd&gt;&lt;dt&gt;&lt;b&gt;允許小數值&lt;/b&gt;&lt;/dt&gt;&lt;dd&gt;&lt;p&gt;強制相同版面配置時，Mosaicry 會讓每個變體中的所有 Sprite 座標都保持為整數；此旗標允許使用小數值。&lt;/p&gt;&lt;/dd&gt;&lt;/dl&gt;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unknown format: %1
Available formats: %2</source>
        <extracomment>%1 is the data format id given, %2 a list of the known ids</extracomment>
        <translation>未知的格式：%1
可用的格式：%2</translation>
    </message>
    <message>
        <source>Unknown data exporter format: %1</source>
        <translation>未知的資料匯出器格式：%1</translation>
    </message>
    <message>
        <source>This file was created with a newer version of Mosaicry (%1).&lt;br/&gt;Can&apos;t load MWS file.</source>
        <extracomment>%1 is the version that saved the file; MWS is the project file type</extracomment>
        <translation>此檔案是以較新版本的 Mosaicry (%1) 建立。&lt;br/&gt;無法載入 MWS 檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1 for reading: %2</source>
        <translation>無法開啟檔案 %1 進行讀取：%2</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system.&lt;br/&gt;If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>在此系統上找不到 ID 為「%1」的資料匯出器。&lt;br/&gt;如果您使用的是自訂匯出器，請確認偏好設定中的路徑指向其所在的目錄。</translation>
    </message>
    <message>
        <source>Inner padding no longer supported, please use shape padding and trim margin instead!&lt;br/&gt;</source>
        <translation>已不再支援內部間距，請改用形狀間距與修剪邊距！&lt;br/&gt;</translation>
    </message>
    <message>
        <source>ATF texture format no longer supported!</source>
        <translation>已不再支援 ATF 紋理格式！</translation>
    </message>
    <message>
        <source>Failed to load default settings</source>
        <translation>無法載入預設設定</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Use &quot;Save defaults&quot; to update your default settings!</source>
        <extracomment>&quot;Save defaults&quot; is a menu command: use its translation</extracomment>
        <translation>&lt;br&gt;&lt;br&gt;請使用「儲存預設值」來更新您的預設設定！</translation>
    </message>
    <message>
        <source>Unknown exporter</source>
        <translation>未知的匯出器</translation>
    </message>
    <message>
        <source>File %1 is empty: it is not a project file.</source>
        <translation>檔案 %1 是空的：不是專案檔。</translation>
    </message>
    <message>
        <source>File %1 is not a project file, or it is damaged: project files are XML documents (project files in the old binary format are no longer supported).</source>
        <translation>檔案 %1 不是專案檔或已損毀：專案檔是 XML 文件（已不再支援舊二進位格式的專案檔）。</translation>
    </message>
</context>
<context>
    <name>SettingsBase_AlphaHandling</name>
    <message>
        <source>Keep transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>保留透明像素</translation>
    </message>
    <message>
        <source>Transparent pixels are copied from input to output texture without any change</source>
        <translation>透明像素會原封不動地從輸入紋理複製到輸出紋理</translation>
    </message>
    <message>
        <source>Clear transparent pixels</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>清除透明像素</translation>
    </message>
    <message>
        <source>Color values of transparent pixels are set to 0 (transparent black)</source>
        <translation>透明像素的色彩值設為 0（透明黑色）</translation>
    </message>
    <message>
        <source>Reduce border artifacts</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>減少邊緣瑕疵</translation>
    </message>
    <message>
        <source>Transparent pixels get color of nearest solid pixel</source>
        <translation>透明像素會取用最近的不透明像素的顏色</translation>
    </message>
    <message>
        <source>Premultiply alpha</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>預乘 Alpha</translation>
    </message>
    <message>
        <source>All color values are multiplied with the alpha values</source>
        <translation>所有色彩值都會乘以 Alpha 值</translation>
    </message>
    <message>
        <source>Discard alpha channel</source>
        <extracomment>A transparency handling mode (a setting value, not a command)</extracomment>
        <translation>捨棄 Alpha 色版</translation>
    </message>
    <message>
        <source>Sets the alpha channel to 255 (fully opaque); color channels are preserved.</source>
        <translation>將 Alpha 色版設為 255（完全不透明）；色彩色版保持不變。</translation>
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
        <translation>不混色</translation>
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
        <translation>Floyd Steinberg，不含 Alpha</translation>
    </message>
    <message>
        <source>FloydSteinbergAlpha</source>
        <translation>FloydSteinbergAlpha</translation>
    </message>
    <message>
        <source>Floyd Steinberg, with alpha</source>
        <translation>Floyd Steinberg，含 Alpha</translation>
    </message>
    <message>
        <source>Atkinson</source>
        <translation>Atkinson</translation>
    </message>
    <message>
        <source>Atkinson, no alpha</source>
        <translation>Atkinson，不含 Alpha</translation>
    </message>
    <message>
        <source>AtkinsonAlpha</source>
        <translation>AtkinsonAlpha</translation>
    </message>
    <message>
        <source>Atkinson, alpha</source>
        <translation>Atkinson，含 Alpha</translation>
    </message>
    <message>
        <source>PngQuant Low</source>
        <extracomment>A dither type: the PngQuant library (a name) with weak dithering</extracomment>
        <translation>PngQuant 低</translation>
    </message>
    <message>
        <source>PNG-8 only: minimum dithering</source>
        <translation>僅限 PNG-8：最少混色</translation>
    </message>
    <message>
        <source>PngQuant Medium</source>
        <translation>PngQuant 中</translation>
    </message>
    <message>
        <source>PNG-8 only: medium dithering</source>
        <translation>僅限 PNG-8：中等混色</translation>
    </message>
    <message>
        <source>PngQuant High</source>
        <translation>PngQuant 高</translation>
    </message>
    <message>
        <source>PNG-8 only: strong dithering</source>
        <translation>僅限 PNG-8：強烈混色</translation>
    </message>
</context>
<context>
    <name>SettingsBase_DxtCompressionMode</name>
    <message>
        <source>Linear</source>
        <extracomment>A DXT compression mode (an adjective)</extracomment>
        <translation>線性</translation>
    </message>
    <message>
        <source>Linear quantization</source>
        <translation>線性量化</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <extracomment>A DXT compression mode (an adjective): weighted as the eye sees colours</extracomment>
        <translation>感知</translation>
    </message>
    <message>
        <source>Perceptual quantization</source>
        <translation>感知量化</translation>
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
        <translation>低品質，快速</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>快速，感知</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>快速，已淘汰</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>高品質，慢速</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>慢速，感知</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>慢速，已淘汰</translation>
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
        <translation>低品質，快速</translation>
    </message>
    <message>
        <source>Fast, perceptual</source>
        <translation>快速，感知</translation>
    </message>
    <message>
        <source>Fast, deprecated</source>
        <translation>快速，已淘汰</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High quality, slow</source>
        <translation>高品質，慢速</translation>
    </message>
    <message>
        <source>Slow, perceptual</source>
        <translation>慢速，感知</translation>
    </message>
    <message>
        <source>Slow, deprecated</source>
        <translation>慢速，已淘汰</translation>
    </message>
</context>
<context>
    <name>SettingsBase_MultiPackMode</name>
    <message>
        <source>Off</source>
        <extracomment>A multipack mode: all sprites on one sheet</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Pack all sprites on single texture</source>
        <translation>將所有 Sprite 打包到單一紋理上</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A multipack mode: more sheets are made when needed</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatically pack multiple sheets if required</source>
        <translation>必要時自動打包成多張 Sprite Sheet</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>A multipack mode: the user puts the sprites on sheets</extracomment>
        <translation>手動</translation>
    </message>
    <message>
        <source>Manually configure which sprites are packed on which sheet</source>
        <translation>手動設定哪些 Sprite 要打包到哪一張 Sprite Sheet</translation>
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
        <translation>32 位元，每色版 8 位元，8 位元透明度</translation>
    </message>
    <message>
        <source>RGBA4444</source>
        <translation>RGBA4444</translation>
    </message>
    <message>
        <source>16bit, 4bit/channel, 4bit transparency</source>
        <translation>16 位元，每色版 4 位元，4 位元透明度</translation>
    </message>
    <message>
        <source>RGBA5551</source>
        <translation>RGBA5551</translation>
    </message>
    <message>
        <source>16bit, 5bit/channel, 1bit transparency</source>
        <translation>16 位元，每色版 5 位元，1 位元透明度</translation>
    </message>
    <message>
        <source>RGBA5555</source>
        <translation>RGBA5555</translation>
    </message>
    <message>
        <source>20bit, 5bit/channel, 5bit transparency</source>
        <translation>20 位元，每色版 5 位元，5 位元透明度</translation>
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
        <translation>24 位元，每色版 8 位元，無透明度</translation>
    </message>
    <message>
        <source>RGB565</source>
        <translation>RGB565</translation>
    </message>
    <message>
        <source>16bit, 5bit red, 6bit green, 5bit blue, no transparency</source>
        <translation>16 位元，紅 5 位元、綠 6 位元、藍 5 位元，無透明度</translation>
    </message>
    <message>
        <source>PVRTCI 2bpp RGBA</source>
        <translation>PVRTCI 2bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 2bit per pixel</source>
        <translation>PVRTC 壓縮，每像素 2 位元</translation>
    </message>
    <message>
        <source>PVRTCI 4bpp RGBA</source>
        <translation>PVRTCI 4bpp RGBA</translation>
    </message>
    <message>
        <source>PVRTC compression, 4bit per pixel</source>
        <translation>PVRTC 壓縮，每像素 4 位元</translation>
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
        <translation>PVRTC2 壓縮，每像素 2 位元</translation>
    </message>
    <message>
        <source>PVRTCII 4bpp</source>
        <translation>PVRTCII 4bpp</translation>
    </message>
    <message>
        <source>PVRTC2 compression, 4bit per pixel</source>
        <translation>PVRTC2 壓縮，每像素 4 位元</translation>
    </message>
    <message>
        <source>ETC1 RGB</source>
        <translation>ETC1 RGB</translation>
    </message>
    <message>
        <source>ETC1 compression</source>
        <translation>ETC1 壓縮</translation>
    </message>
    <message>
        <source>ETC1 A</source>
        <translation>ETC1 A</translation>
    </message>
    <message>
        <source>ETC1 Alpha channel only</source>
        <translation>僅 ETC1 Alpha 色版</translation>
    </message>
    <message>
        <source>ETC2 RGB</source>
        <translation>ETC2 RGB</translation>
    </message>
    <message>
        <source>ETC2 compression</source>
        <translation>ETC2 壓縮</translation>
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
        <translation>以 DXT1 壓縮，1 位元透明度</translation>
    </message>
    <message>
        <source>DXT5/BC3</source>
        <translation>DXT5/BC3</translation>
    </message>
    <message>
        <source>Compressed with DXT5, transparency</source>
        <translation>以 DXT5 壓縮，含透明度</translation>
    </message>
    <message>
        <source>ASTC/4x4</source>
        <translation>ASTC/4x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 4x4 (8.00 bits/pixel)</source>
        <translation>以 ASTC 4x4 壓縮（每像素 8.00 位元）</translation>
    </message>
    <message>
        <source>ASTC/5x4</source>
        <translation>ASTC/5x4</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x4 (6.40 bits/pixel)</source>
        <translation>以 ASTC 5x4 壓縮（每像素 6.40 位元）</translation>
    </message>
    <message>
        <source>ASTC/5x5</source>
        <translation>ASTC/5x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 5x5 (5.12 bits/pixel)</source>
        <translation>以 ASTC 5x5 壓縮（每像素 5.12 位元）</translation>
    </message>
    <message>
        <source>ASTC/6x5</source>
        <translation>ASTC/6x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x5 (4.27 bits/pixel)</source>
        <translation>以 ASTC 6x5 壓縮（每像素 4.27 位元）</translation>
    </message>
    <message>
        <source>ASTC/6x6</source>
        <translation>ASTC/6x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 6x6 (3.56 bits/pixel)</source>
        <translation>以 ASTC 6x6 壓縮（每像素 3.56 位元）</translation>
    </message>
    <message>
        <source>ASTC/8x5</source>
        <translation>ASTC/8x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x5 (3.20 bits/pixel)</source>
        <translation>以 ASTC 8x5 壓縮（每像素 3.20 位元）</translation>
    </message>
    <message>
        <source>ASTC/8x6</source>
        <translation>ASTC/8x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x6 (2.67 bits/pixel)</source>
        <translation>以 ASTC 8x6 壓縮（每像素 2.67 位元）</translation>
    </message>
    <message>
        <source>ASTC/8x8</source>
        <translation>ASTC/8x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 8x8 (2.00 bits/pixel)</source>
        <translation>以 ASTC 8x8 壓縮（每像素 2.00 位元）</translation>
    </message>
    <message>
        <source>ASTC/10x5</source>
        <translation>ASTC/10x5</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x5 (2.56 bits/pixel)</source>
        <translation>以 ASTC 10x5 壓縮（每像素 2.56 位元）</translation>
    </message>
    <message>
        <source>ASTC/10x6</source>
        <translation>ASTC/10x6</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x6 (2.13 bits/pixel)</source>
        <translation>以 ASTC 10x6 壓縮（每像素 2.13 位元）</translation>
    </message>
    <message>
        <source>ASTC/10x8</source>
        <translation>ASTC/10x8</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x8 (1.60 bits/pixel)</source>
        <translation>以 ASTC 10x8 壓縮（每像素 1.60 位元）</translation>
    </message>
    <message>
        <source>ASTC/10x10</source>
        <translation>ASTC/10x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 10x10 (1.28 bits/pixel)</source>
        <translation>以 ASTC 10x10 壓縮（每像素 1.28 位元）</translation>
    </message>
    <message>
        <source>ASTC/12x10</source>
        <translation>ASTC/12x10</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x10 (1.07 bits/pixel)</source>
        <translation>以 ASTC 12x10 壓縮（每像素 1.07 位元）</translation>
    </message>
    <message>
        <source>ASTC/12x12</source>
        <translation>ASTC/12x12</translation>
    </message>
    <message>
        <source>Compressed with ASTC 12x12 (0.89 bits/pixel)</source>
        <translation>以 ASTC 12x12 壓縮（每像素 0.89 位元）</translation>
    </message>
    <message>
        <source>BASISU/ETC1S</source>
        <translation>BASISU/ETC1S</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal ETC1S</source>
        <translation>以 BasisUniversal ETC1S 壓縮</translation>
    </message>
    <message>
        <source>BASISU/UASTC</source>
        <translation>BASISU/UASTC</translation>
    </message>
    <message>
        <source>Compressed with BasisUniversal UASTC</source>
        <translation>以 BasisUniversal UASTC 壓縮</translation>
    </message>
    <message>
        <source>ALPHA</source>
        <translation>ALPHA</translation>
    </message>
    <message>
        <source>8bit transparency</source>
        <translation>8 位元透明度</translation>
    </message>
    <message>
        <source>ALPHA_INTENSITY</source>
        <translation>ALPHA_INTENSITY</translation>
    </message>
    <message>
        <source>8bit intensity, 8bit transparency</source>
        <translation>8 位元亮度，8 位元透明度</translation>
    </message>
</context>
<context>
    <name>SettingsBase_PvrCompressionQuality</name>
    <message>
        <source>Very low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>非常低</translation>
    </message>
    <message>
        <source>Very low quality, very fast</source>
        <translation>非常低的品質，非常快速</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>低</translation>
    </message>
    <message>
        <source>Low quality, fast</source>
        <translation>低品質，快速</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Normal quality</source>
        <translation>一般品質</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>高</translation>
    </message>
    <message>
        <source>Good quality, slow</source>
        <translation>良好品質，慢速</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>A PVR compression quality level</extracomment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Very good quality, very slow</source>
        <translation>非常好的品質，非常慢</translation>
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
        <translation>PNG（32 位元）</translation>
    </message>
    <message>
        <source>PNG-8 (indexed)</source>
        <translation>PNG-8（索引色）</translation>
    </message>
    <message>
        <source>PNG (8bit indexed)</source>
        <translation>PNG（8 位元索引色）</translation>
    </message>
    <message>
        <source>PVR (Ver.3)</source>
        <translation>PVR（第 3 版）</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3</source>
        <translation>PowerVR 紋理格式，PVR 第 3 版</translation>
    </message>
    <message>
        <source>PVR+GZip (.pvr.gz)</source>
        <translation>PVR+GZip (.pvr.gz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with gzip</source>
        <translation>PowerVR 紋理格式，PVR 第 3 版，以 gzip 壓縮</translation>
    </message>
    <message>
        <source>PVR+zlib (.pvr.ccz)</source>
        <translation>PVR+zlib (.pvr.ccz)</translation>
    </message>
    <message>
        <source>PowerVR Texture Format, PVR Version 3, compressed with zlib, cocos2d header</source>
        <translation>PowerVR 紋理格式，PVR 第 3 版，以 zlib 壓縮，cocos2d 標頭</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>JPG image format, lossy compression, no transparency</source>
        <translation>JPG 圖片格式，有損壓縮，無透明度</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>24 bit BMP</source>
        <translation>24 位元 BMP</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>TGA</translation>
    </message>
    <message>
        <source>Targa Image Format</source>
        <translation>Targa 圖片格式</translation>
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
        <translation>PKM 圖片格式，ETC1 壓縮</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>WebP lossless / lossy format</source>
        <translation>WebP 無損 / 有損格式</translation>
    </message>
    <message>
        <source>KTX</source>
        <translation>KTX</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 1)</source>
        <translation>Khronos Texture（第 1 版）</translation>
    </message>
    <message>
        <source>KTX2</source>
        <translation>KTX2</translation>
    </message>
    <message>
        <source>Khronos Texture (Version 2)</source>
        <translation>Khronos Texture（第 2 版）</translation>
    </message>
    <message>
        <source>ZKTX</source>
        <translation>ZKTX</translation>
    </message>
    <message>
        <source>Khronos Texture (gzip compressed)</source>
        <translation>Khronos Texture（gzip 壓縮）</translation>
    </message>
    <message>
        <source>ASTC</source>
        <translation>ASTC</translation>
    </message>
    <message>
        <source>ASTC compressed file</source>
        <translation>ASTC 壓縮檔案</translation>
    </message>
    <message>
        <source>BASIS</source>
        <translation>BASIS</translation>
    </message>
    <message>
        <source>Basis Universal compressed file</source>
        <translation>Basis Universal 壓縮檔案</translation>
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
        <translation>紋理檔案</translation>
    </message>
    <message>
        <source>The data exporter with the id &quot;%1&quot; was not found on this system. Please select another one on the left pane or install the exporter. If you are using a custom exporter make sure the preferences path points to the directory where it is stored.</source>
        <translation>在此系統上找不到 ID 為「%1」的資料匯出器。請在左側窗格選擇其他匯出器，或安裝該匯出器。如果您使用的是自訂匯出器，請確認偏好設定中的路徑指向其所在的目錄。</translation>
    </message>
    <message>
        <source>Disable data file</source>
        <translation>停用資料檔</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt; does not support automatic multipack.</source>
        <extracomment>%1 is the name of a data format</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt; 不支援自動多重打包。</translation>
    </message>
    <message>
        <source>Use manual multipack</source>
        <translation>使用手動多重打包</translation>
    </message>
    <message>
        <source>Disable multipack</source>
        <translation>停用多重打包</translation>
    </message>
    <message>
        <source>The data format you have chosen demonstrates Mosaicry&apos;s template based exporter system.&lt;br/&gt;&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Create your own exporter for Mosaicry&lt;/a&gt; for more information.</source>
        <translation>您選擇的資料格式是用來示範 Mosaicry 以範本為基礎的匯出器系統。&lt;br/&gt;&lt;br/&gt;詳細資訊請參閱&lt;a href=&apos;%1&apos;&gt;為 Mosaicry 建立自訂匯出器&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>請在您的原始碼中設定&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;[CCTexture PVRImagesHavePremultipliedAlpha:YES];&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;以在 cocos2d 中啟用預乘 Alpha！</translation>
    </message>
    <message>
        <source>Please enable premultiplied alpha in cocos2d-x by setting&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;in your source code!</source>
        <translation>請在您的原始碼中設定&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;Image::setPVRImagesHavePremultipliedAlpha(true);&lt;/tt&gt;&lt;br/&gt;&lt;br/&gt;以在 cocos2d-x 中啟用預乘 Alpha！</translation>
    </message>
    <message>
        <source>Polygon sprites require cocos2d-x V3.9 or newer.</source>
        <translation>多邊形 Sprite 需要 cocos2d-x V3.9 或更新版本。</translation>
    </message>
    <message>
        <source>Disable animations</source>
        <translation>停用動畫</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with multipack.</source>
        <translation>CSS 動畫無法與多重打包一起使用。</translation>
    </message>
    <message>
        <source>CSS animations cannot be used with sprite trimming.</source>
        <translation>CSS 動畫無法與 Sprite 修剪一起使用。</translation>
    </message>
    <message>
        <source>Disable trimming</source>
        <translation>停用修剪</translation>
    </message>
    <message>
        <source>When using the PVR texture format with Unity you must also flip the texture vertically (--flip-y).</source>
        <translation>在 Unity 中使用 PVR 紋理格式時，也必須垂直翻轉紋理 (--flip-y)。</translation>
    </message>
    <message>
        <source>Flip texture vertically</source>
        <extracomment>Button in a hint: turns the setting on</extracomment>
        <translation>垂直翻轉紋理</translation>
    </message>
    <message>
        <source>Data and texture file must be located inside your Unity project&apos;s &lt;i&gt;Assets&lt;/i&gt; folder.&lt;br/&gt;See &lt;a href=&apos;%1&apos;&gt;Getting started with Unity&lt;/a&gt; for more information.</source>
        <translation>資料檔與紋理檔案必須位於您 Unity 專案的 &lt;i&gt;Assets&lt;/i&gt; 資料夾內。&lt;br/&gt;詳細資訊請參閱 &lt;a href=&apos;%1&apos;&gt;Unity 入門&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with &lt;i&gt;Scaling variants&lt;/i&gt;.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - replaced with the variant name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>%1名稱必須包含下列預留位置，才能搭配&lt;i&gt;縮放變體&lt;/i&gt;使用。&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{v}&lt;/tt&gt; - 會替換為變體名稱</translation>
    </message>
    <message>
        <source>Append {v}</source>
        <translation>附加 {v}</translation>
    </message>
    <message>
        <source>The %1 name must contain the following placeholder to work with manual-multipack.&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - replaced with the sheet name</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot; or &quot;pliku tekstury&quot;</extracomment>
        <translation>%1名稱必須包含下列預留位置，才能搭配手動多重打包使用。&lt;br/&gt;&lt;br/&gt;&lt;tt&gt;{n}&lt;/tt&gt; - 會替換為 Sprite Sheet 名稱</translation>
    </message>
    <message>
        <source>Append -{n}</source>
        <translation>附加 -{n}</translation>
    </message>
    <message>
        <source>The new %1 exporter generates only one data file for all multipack textures. &quot;%2&quot; is no longer required in data file name.</source>
        <extracomment>%1 is the name of a data format, %2 a file name placeholder such as {n}</extracomment>
        <translation>新的 %1 匯出器只會為所有多重打包紋理產生一個資料檔。資料檔名稱中已不再需要「%2」。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>Button in a hint; %1 is a file name placeholder such as {n}</extracomment>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Texture file name should end with &quot;.%1&quot;.</source>
        <translation>紋理檔案名稱應以「.%1」結尾。</translation>
    </message>
    <message>
        <source>Change to .%1</source>
        <extracomment>Button in a hint; %1 is a file extension</extracomment>
        <translation>變更為 .%1</translation>
    </message>
    <message>
        <source>MonoGame content pipeline requires different base file names for texture/data files.</source>
        <translation>MonoGame 內容管線要求紋理檔與資料檔使用不同的基本檔案名稱。</translation>
    </message>
    <message>
        <source>Append &quot;-texture&quot;</source>
        <translation>附加「-texture」</translation>
    </message>
    <message>
        <source>The %1 name should end with &quot;%2&quot;.</source>
        <extracomment>%1 is the kind of file as it follows &quot;the name of&quot; in your language (see FileKindPhrase), e.g. &quot;der Datendatei&quot;; %2 one or more file extensions</extracomment>
        <translation>%1名稱應以「%2」結尾。</translation>
    </message>
    <message>
        <source>Minimum scale is 0.01</source>
        <translation>最小縮放比例為 0.01</translation>
    </message>
    <message>
        <source>Set 0.01</source>
        <extracomment>Button in a hint: sets the scale to 0.01</extracomment>
        <translation>設為 0.01</translation>
    </message>
    <message>
        <source>Maximum scale is 10</source>
        <translation>最大縮放比例為 10</translation>
    </message>
    <message>
        <source>Set 10</source>
        <extracomment>Button in a hint: sets the scale to 10</extracomment>
        <translation>設為 10</translation>
    </message>
    <message>
        <source>Size constraint &quot;Power of 2&quot; is in conflict with base factor %1 of your scaling variants. You can either disable POT textures, or allow fractional values in your scaling variants.</source>
        <extracomment>%1 is the common factor of the scaling variants (a number)</extracomment>
        <translation>尺寸限制「2 的次方」與縮放變體的基本係數 %1 衝突。您可以停用 POT 紋理，或在縮放變體中允許小數值。</translation>
    </message>
    <message>
        <source>Disable POT constraint</source>
        <translation>停用 POT 限制</translation>
    </message>
    <message>
        <source>You are using scaling variants with identical layout: Texture settings (like fixed size, size constraints) are always applied to unscaled sprite sheet (scale 1.0).</source>
        <translation>您使用的是相同版面配置的縮放變體：紋理設定（例如固定尺寸、尺寸限制）一律套用在未縮放的 Sprite Sheet（縮放比例 1.0）上。</translation>
    </message>
    <message>
        <source>Fixed size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定尺寸與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Fixed width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定寬度與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Fixed height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>固定高度與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Disable &apos;multiple of 4&apos; constraint</source>
        <translation>停用「4 的倍數」限制</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定紋理尺寸與&lt;i&gt;「4 的倍數」&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定紋理寬度與&lt;i&gt;「4 的倍數」&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with &lt;i&gt;&apos;multiple of 4&apos;&lt;/i&gt; size constraint</source>
        <translation>固定紋理高度與&lt;i&gt;「4 的倍數」&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Disable compression blocksize constraint</source>
        <translation>停用壓縮區塊大小限制</translation>
    </message>
    <message>
        <source>Fixed texture size conflicts with compression block size (%1×%2)</source>
        <extracomment>%1×%2 is the size of a compression block in pixels, e.g. 4×4</extracomment>
        <translation>固定紋理尺寸與壓縮區塊大小 (%1×%2) 衝突</translation>
    </message>
    <message>
        <source>Fixed texture width conflicts with compression block width (%1)</source>
        <translation>固定紋理寬度與壓縮區塊寬度 (%1) 衝突</translation>
    </message>
    <message>
        <source>Fixed texture height conflicts with compression block height (%1)</source>
        <translation>固定紋理高度與壓縮區塊高度 (%1) 衝突</translation>
    </message>
    <message>
        <source>The maximum texture size for mobile devices should not exceed 2048. Bigger textures might not be displayed on some devices or might cause jittering sprites.</source>
        <translation>行動裝置的紋理最大尺寸不應超過 2048。較大的紋理在某些裝置上可能無法顯示，或可能導致 Sprite 抖動。</translation>
    </message>
    <message>
        <source>Maximum texture size conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>紋理最大尺寸與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Maximum texture width conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>紋理最大寬度與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>Maximum texture height conflicts with &lt;i&gt;power-of-two&lt;/i&gt; size constraint</source>
        <translation>紋理最大高度與 &lt;i&gt;2 的次方&lt;/i&gt;尺寸限制衝突</translation>
    </message>
    <message>
        <source>&quot; or &quot;.</source>
        <extracomment>Stands between two file extensions in &quot;The Data file name should end with &quot;.atlas&quot; or &quot;.txt&quot;.&quot;; keep the quotation marks of that sentence around it and the dot at its end</extracomment>
        <translation>」或「.</translation>
    </message>
    <message>
        <source>Set size to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>將尺寸設為 %1</translation>
    </message>
    <message>
        <source>Set width to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>將寬度設為 %1</translation>
    </message>
    <message>
        <source>Set height to %1</source>
        <extracomment>A button; %1 is a number of pixels</extracomment>
        <translation>將高度設為 %1</translation>
    </message>
</context>
<context>
    <name>SimpleSettings</name>
    <message>
        <source>Simple settings</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Output files</source>
        <translation>輸出檔案</translation>
    </message>
    <message>
        <source>Framework</source>
        <extracomment>Label of the button that shows and picks the data format</extracomment>
        <translation>框架</translation>
    </message>
    <message>
        <source>Cocos2d-x</source>
        <translation>Cocos2d-x</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>Texture file</source>
        <translation>紋理檔案</translation>
    </message>
    <message>
        <source>Content protection</source>
        <translation>內容保護</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>圖片格式</translation>
    </message>
    <message>
        <source>Texture format</source>
        <translation>紋理格式</translation>
    </message>
    <message>
        <source>Pixel format</source>
        <translation>像素格式</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>混色</translation>
    </message>
    <message>
        <source>Scaling variants</source>
        <translation>縮放變體</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>Heading of the packing settings (a noun)</extracomment>
        <translation>打包</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>演算法</translation>
    </message>
    <message>
        <source>Max size</source>
        <extracomment>Label: the largest size of the sprite sheet, in pixels</extracomment>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>Trim mode</source>
        <translation>修剪模式</translation>
    </message>
    <message>
        <source>Multipack</source>
        <extracomment>Label of the multipack mode: whether sprites may go onto several sheets</extracomment>
        <translation>多重打包</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>擠出</translation>
    </message>
    <message>
        <source>Advanced settings &gt;&gt;</source>
        <translation>進階設定 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>SimpleTextureSettings</name>
    <message>
        <source>Save data as ...</source>
        <translation>另存資料為 ...</translation>
    </message>
    <message>
        <source>Save texture as ...</source>
        <translation>另存紋理為 ...</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>選擇資料格式</translation>
    </message>
    <message>
        <source>Max size must be integer &gt; 0</source>
        <translation>最大尺寸必須是大於 0 的整數</translation>
    </message>
</context>
<context>
    <name>SplitController</name>
    <message>
        <source>No data file found.</source>
        <translation>找不到資料檔。</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</source>
        <extracomment>%1 is the file name of the data file found</extracomment>
        <translation>&lt;i&gt;%1&lt;/i&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unsupported format.</source>
        <translation>不支援的格式。</translation>
    </message>
    <message>
        <source>Failed to parse data file.&lt;br&gt;(%1)</source>
        <translation>無法解析資料檔。&lt;br&gt;(%1)</translation>
    </message>
    <message>
        <source>Unsupported feature:&lt;br&gt;%1</source>
        <translation>不支援的功能：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Failed to load data file.</source>
        <translation>無法載入資料檔。</translation>
    </message>
    <message>
        <source>Saving sprites failed!</source>
        <translation>儲存 Sprite 失敗！</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites.</source>
        <translation>
            <numerusform>已儲存 %n 個 Sprite。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites without their background.</source>
        <translation>
            <numerusform>已儲存 %n 個 Sprite，並移除其背景。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sprites; %1 cannot store transparency, background kept.</source>
        <extracomment>%n is the number of sprites, %1 their image format, e.g. JPG</extracomment>
        <translation>
            <numerusform>已儲存 %n 個 Sprite；%1 無法儲存透明度，因此保留背景。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>File defines %n sprites.</source>
        <translation>
            <numerusform>檔案定義了 %n 個 Sprite。</numerusform>
        </translation>
    </message>
    <message>
        <source>The sprites&apos; rectangles overlap in the sheet (a polygon-packed sheet?): the saved sprites will carry parts of their neighbours.</source>
        <translation>Sprite 的矩形在圖集中重疊（以多邊形打包的圖集？）：儲存的 Sprite 會帶有相鄰 Sprite 的部分。</translation>
    </message>
</context>
<context>
    <name>SplitterSettings</name>
    <message>
        <source>&lt;b&gt;Sprite sheet splitter&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprite Sheet 拆分工具&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>欄數：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>Sprite width:</source>
        <translation>Sprite 寬度：</translation>
    </message>
    <message>
        <source>Sprite height:</source>
        <translation>Sprite 高度：</translation>
    </message>
    <message>
        <source>Shape padding:</source>
        <translation>形狀間距：</translation>
    </message>
    <message>
        <source>Border padding:</source>
        <translation>邊框間距：</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>間距：</translation>
    </message>
    <message>
        <source>Open sprite sheet first.</source>
        <translation>請先開啟 Sprite Sheet。</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>Tab: split the sheet into a regular grid of cells</extracomment>
        <translation>格線</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <extracomment>Tab: split the sheet into the separate sprites found in it</extracomment>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Data file</source>
        <extracomment>Tab: split the sheet by the sprite rectangles of its data file</extracomment>
        <translation>資料檔</translation>
    </message>
    <message>
        <source>&amp;Remove solid background</source>
        <translation>移除單色背景(&amp;R)</translation>
    </message>
    <message>
        <source>Guesses the background color from the corners of sheets without transparency and removes it from the preview and the saved sprites (formats with transparency only). On the Grid tab, empty cells are skipped only while this is on. Turn off to keep the background, or for sheets of solid tiles.</source>
        <translation>從沒有透明度的 Sprite Sheet 四角推測背景色，並從預覽與儲存的 Sprite 中移除（僅限支援透明度的格式）。在「格線」分頁中，只有開啟此選項時才會略過空白儲存格。若要保留背景，或處理由不透明圖塊組成的 Sprite Sheet，請關閉此選項。</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>輸出目錄：</translation>
    </message>
    <message>
        <source>Sprite name template:</source>
        <translation>Sprite 名稱範本：</translation>
    </message>
    <message>
        <source>Save sprites</source>
        <translation>儲存 Sprite</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sprites saved.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprite 已儲存。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Save selected sprites</source>
        <translation>儲存選取的 Sprite</translation>
    </message>
    <message>
        <source>This sheet already has transparency.</source>
        <translation>此 Sprite Sheet 已有透明度。</translation>
    </message>
    <message>
        <source>Nothing to remove: the corners of this sheet do not agree on one background color.</source>
        <translation>沒有可移除的內容：此 Sprite Sheet 的四角無法判斷出一致的背景色。</translation>
    </message>
</context>
<context>
    <name>SpriteEditor</name>
    <message>
        <source>Back to sheet</source>
        <translation>返回 Sprite Sheet</translation>
    </message>
</context>
<context>
    <name>SpriteEditorGraphicsView</name>
    <message>
        <source>Select sprites</source>
        <extracomment>Caption of the picture shown while no sprite is selected in the sprite editor</extracomment>
        <translation>選取 Sprite</translation>
    </message>
    <message>
        <source>Pivot points</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing pivot points</extracomment>
        <translation>軸心點</translation>
    </message>
    <message>
        <source>Drag the marker or use the arrow keys (Shift: 10 px).</source>
        <translation>拖曳標記，或使用方向鍵（Shift：10 px）。</translation>
    </message>
    <message>
        <source>9-patch borders</source>
        <extracomment>Heading in the sprite editor&apos;s picture on editing 9-patch borders</extracomment>
        <translation>九宮格邊框</translation>
    </message>
    <message>
        <source>Drag the green lines.</source>
        <extracomment>The 9-patch borders are drawn as green lines over the sprite</extracomment>
        <translation>拖曳綠色線條。</translation>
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
        <translation>軸心點</translation>
    </message>
    <message>
        <source>Enable pivot points:</source>
        <translation>啟用軸心點：</translation>
    </message>
    <message>
        <source>Use this pivot point for sprites added later</source>
        <translation>之後新增的 Sprite 也使用此軸心點</translation>
    </message>
    <message>
        <source>Scaling</source>
        <extracomment>Heading of the sprite&apos;s scaling settings (a noun)</extracomment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Sprite-specific scaling:</source>
        <translation>Sprite 專屬縮放：</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling:</source>
        <translation>啟用九宮格縮放：</translation>
    </message>
    <message>
        <source>Default for new sprites:</source>
        <translation>新 Sprite 的預設值：</translation>
    </message>
</context>
<context>
    <name>SpriteFileNode</name>
    <message>
        <source>%1: No such file or folder</source>
        <extracomment>%1 is the path of a sprite file or folder</extracomment>
        <translation>%1：檔案或資料夾不存在</translation>
    </message>
</context>
<context>
    <name>SpriteFileTreeModel</name>
    <message>
        <source>Format for replacement: &lt;regexp&gt;=&lt;string&gt;</source>
        <extracomment>Keep &lt;regexp&gt;=&lt;string&gt;: the syntax of the option&apos;s value</extracomment>
        <translation>取代的格式：&lt;regexp&gt;=&lt;string&gt;</translation>
    </message>
    <message>
        <source>Ignoring file due to --ignore-files: %1</source>
        <translation>因 --ignore-files 而忽略檔案：%1</translation>
    </message>
    <message>
        <source>Renamed %1 =&gt; %2</source>
        <extracomment>%1 is the old sprite name, %2 the new one</extracomment>
        <translation>已重新命名 %1 =&gt; %2</translation>
    </message>
    <message>
        <source>Adding: %1</source>
        <translation>正在新增：%1</translation>
    </message>
    <message>
        <source>Failed to open smart folder: %1</source>
        <translation>無法開啟智慧資料夾：%1</translation>
    </message>
    <message>
        <source>Loading images...</source>
        <translation>正在載入圖片...</translation>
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
        <translation>修剪模式</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim / Crop&lt;/h2&gt;&lt;p&gt;Removes transparent pixels around the sprites.&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;None&lt;/b&gt;&lt;/td&gt;&lt;td&gt;keeps the sprites as they are&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Trim&lt;/b&gt;&lt;/td&gt;&lt;td&gt;removes the border; sprites keep their original size when used&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, keep position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is stored&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Crop, flush position&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sprites get smaller, their position is 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Polygon outline&lt;/b&gt;&lt;/td&gt;&lt;td&gt;traces the outline of each sprite; used by the polygon packer&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Not every framework supports all modes.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;修剪 / 裁切&lt;/h2&gt;&lt;p&gt;移除 Sprite 周圍的透明像素。&lt;/p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;無&lt;/b&gt;&lt;/td&gt;&lt;td&gt;保持 Sprite 原狀&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;修剪&lt;/b&gt;&lt;/td&gt;&lt;td&gt;移除邊緣；使用時 Sprite 保有原始尺寸&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;裁切，保留位置&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sprite 變小，並儲存其位置&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;裁切，位置歸零&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sprite 變小，其位置為 0/0&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;多邊形外框&lt;/b&gt;&lt;/td&gt;&lt;td&gt;描出每個 Sprite 的外框；供多邊形打包器使用&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;並非所有框架都支援全部模式。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Trim margin</source>
        <extracomment>Setting label: transparent pixels kept around a trimmed sprite</extracomment>
        <translation>修剪邊距</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Trim Margin&lt;/b&gt;&lt;/p&gt;&lt;p&gt;With a margin above 0 a small border of transparent pixels is left around each sprite after trimming.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;修剪邊距&lt;/b&gt;&lt;/p&gt;&lt;p&gt;邊距大於 0 時，修剪後每個 Sprite 周圍會保留一圈窄窄的透明像素。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Transparency threshold</source>
        <translation>透明度臨界值</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Trim/Crop Threshold&lt;/h2&gt;&lt;p&gt;Pixels with an alpha value below this threshold count as transparent when trimming.&lt;/p&gt;&lt;p&gt;Allowed values: 1 to 255, default is 1.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;修剪 / 裁切臨界值&lt;/h2&gt;&lt;p&gt;修剪時，Alpha 值低於此臨界值的像素會視為透明。&lt;/p&gt;&lt;p&gt;允許的值：1 到 255，預設為 1。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tracer tolerance</source>
        <extracomment>Setting label: how closely the polygon outline follows the sprite</extracomment>
        <translation>描邊容許度</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Tracer Tolerance&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How closely the traced polygon follows the outline of the sprite.&lt;/p&gt;&lt;p&gt;Large values enclose some transparent area and give fewer vertices; small values follow the outline precisely with many vertices.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;描邊容許度&lt;/b&gt;&lt;/p&gt;&lt;p&gt;描出的多邊形貼合 Sprite 外框的程度。&lt;/p&gt;&lt;p&gt;數值大時會包含部分透明區域，頂點較少；數值小時會以較多頂點精確貼合外框。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Extrude</source>
        <extracomment>Setting label (a noun, not a command): how many pixels of each sprite border are repeated</extracomment>
        <translation>擠出</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;Extrude&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Repeats the border pixels of each sprite without changing its size.&lt;/p&gt;&lt;p&gt;This helps against colour artefacts and flickering lines between tiles.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:large&quot;&gt;&lt;b&gt;擠出&lt;/b&gt;&lt;/p&gt;&lt;p&gt;重複每個 Sprite 的邊緣像素，但不改變其尺寸。&lt;/p&gt;&lt;p&gt;這有助於避免顏色瑕疵，以及圖塊之間出現閃爍的線條。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Border padding</source>
        <extracomment>Setting label: space between the sprites and the sheet&apos;s edge</extracomment>
        <translation>邊框間距</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Border padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites and the border of the sheet.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;邊框間距&lt;/h2&gt;&lt;p&gt;Sprite 與 Sprite Sheet 邊框之間的透明像素。&lt;/p&gt;&lt;p&gt;預設為 2。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Shape padding</source>
        <extracomment>Setting label: space between the sprites</extracomment>
        <translation>形狀間距</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Shape padding&lt;/h2&gt;&lt;p&gt;Transparent pixels between the sprites; they are not added to the sprites.&lt;/p&gt;&lt;p&gt;Default is 2.&lt;/p&gt;&lt;p&gt;A value of at least 2 keeps OpenGL rendering from pulling in pixels of the neighbouring sprites.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;形狀間距&lt;/h2&gt;&lt;p&gt;Sprite 與 Sprite 之間的透明像素；這些像素不會加到 Sprite 上。&lt;/p&gt;&lt;p&gt;預設為 2。&lt;/p&gt;&lt;p&gt;數值至少為 2 時，可避免 OpenGL 算繪時取樣到相鄰 Sprite 的像素。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Common divisor</source>
        <extracomment>Setting label: sprite sizes are made multiples of this number</extracomment>
        <translation>公因數</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Common divisor&lt;/h2&gt;&lt;p&gt;Sprite sizes are extended with transparent pixels until they are divisible by this value; 1 leaves them alone. Max is 2048.&lt;/p&gt;&lt;p&gt;Gives identical sprite sizes or an identical layout across scaling factors. It also affects trimming and cropping.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;公因數&lt;/h2&gt;&lt;p&gt;Sprite 的尺寸會以透明像素擴充，直到可被此值整除；1 表示不變更。最大值為 2048。&lt;/p&gt;&lt;p&gt;可讓各縮放係數之間的 Sprite 尺寸或版面配置保持相同。這也會影響修剪與裁切。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>x:</source>
        <extracomment>Label of the horizontal value of the common divisor</extracomment>
        <translation>x：</translation>
    </message>
    <message>
        <source>  y:</source>
        <extracomment>Label of the vertical value of the common divisor; keep the leading spaces</extracomment>
        <translation>  y：</translation>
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
        <translation>上方置中</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Center left</source>
        <translation>左側置中</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>置中</translation>
    </message>
    <message>
        <source>Center right</source>
        <translation>右側置中</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom center</source>
        <translation>下方置中</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Sprite scale factor</source>
        <translation>Sprite 縮放係數</translation>
    </message>
    <message>
        <source>Sprite-specific scale factor</source>
        <translation>Sprite 專屬的縮放係數</translation>
    </message>
    <message>
        <source>Absolute:</source>
        <translation>絕對：</translation>
    </message>
    <message>
        <source>Pivot point in pixels</source>
        <translation>以像素為單位的軸心點</translation>
    </message>
    <message>
        <source>Normalized:</source>
        <translation>正規化：</translation>
    </message>
    <message>
        <source>Pivot point relative to sprite size</source>
        <translation>相對於 Sprite 尺寸的軸心點</translation>
    </message>
    <message>
        <source>Predefined:</source>
        <translation>預設位置：</translation>
    </message>
    <message>
        <source>Predefined pivot point positions</source>
        <translation>預設的軸心點位置</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Left / Top:</source>
        <translation>左 / 上：</translation>
    </message>
    <message>
        <source>Left + top border for 9-patch scaling</source>
        <translation>九宮格縮放的左邊框 + 上邊框</translation>
    </message>
    <message>
        <source>Right / Bottom:</source>
        <translation>右 / 下：</translation>
    </message>
    <message>
        <source>Right + bottom border for 9-patch scaling</source>
        <translation>九宮格縮放的右邊框 + 下邊框</translation>
    </message>
    <message>
        <source>Enable 9-patch scaling</source>
        <translation>啟用九宮格縮放</translation>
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
        <translation>上方置中</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Center Left</source>
        <translation>左側置中</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>A pivot point position: the middle of the sprite (not a command)</extracomment>
        <translation>置中</translation>
    </message>
    <message>
        <source>Center Right</source>
        <translation>右側置中</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <translation>下方置中</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>Keep transparent pixels</source>
        <translation>保留透明像素</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A trim mode&apos;s name (a noun, not an order): transparent borders are removed, the sprite keeps its original size</extracomment>
        <translation>修剪</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use original size.</source>
        <translation>移除透明像素，使用原始尺寸。</translation>
    </message>
    <message>
        <source>Crop, flush position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is dropped</extracomment>
        <translation>裁切，位置歸零</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, flush position.</source>
        <translation>移除透明像素，使用修剪後的尺寸，位置歸零。</translation>
    </message>
    <message>
        <source>Crop, keep position</source>
        <extracomment>A trim mode&apos;s name (Crop is a noun here, not an order): the sprite is cut to its visible pixels, its offset is stored</extracomment>
        <translation>裁切，保留位置</translation>
    </message>
    <message>
        <source>Remove transparent pixels, use trimmed size, keep position.</source>
        <translation>移除透明像素，使用修剪後的尺寸，保留位置。</translation>
    </message>
    <message>
        <source>Polygon outline</source>
        <extracomment>A trim mode&apos;s name: the sprite&apos;s outline is traced as a polygon</extracomment>
        <translation>多邊形外框</translation>
    </message>
    <message>
        <source>Approximate sprite contour with polygon path.</source>
        <translation>以多邊形路徑近似 Sprite 的輪廓。</translation>
    </message>
</context>
<context>
    <name>SpriteShape</name>
    <message>
        <source>original size</source>
        <extracomment>Row of a sprite&apos;s tooltip; the size in pixels follows</extracomment>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>rotated</source>
        <extracomment>Row of a sprite&apos;s tooltip; &quot;yes&quot; or &quot;no&quot; follows</extracomment>
        <translation>已旋轉</translation>
    </message>
    <message>
        <source>position</source>
        <extracomment>Row of a sprite&apos;s tooltip; its x / y position on the sheet follows</extracomment>
        <translation>位置</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>Row of a sprite&apos;s tooltip; the image file&apos;s path follows</extracomment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite 設定</translation>
    </message>
</context>
<context>
    <name>SpriteSheetEditor</name>
    <message>
        <source>Export sprite sheet</source>
        <translation>匯出 Sprite Sheet</translation>
    </message>
</context>
<context>
    <name>SpriteSheetScene</name>
    <message>
        <source>%1 % overdraw, %2 triangles/sprite</source>
        <extracomment>%1 is a percentage (the % sign follows it), %2 the mean number of triangles per sprite</extracomment>
        <translation>%1 % 過度繪製，每個 Sprite %2 個三角形</translation>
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
        <translation>新增 Sprite Sheet</translation>
    </message>
    <message>
        <source>&lt;center&gt;Drop your sprites&lt;br&gt;or folders here&lt;/center&gt;</source>
        <translation>&lt;center&gt;將您的 Sprite&lt;br&gt;或資料夾拖放到這裡&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Sprite settings</source>
        <translation>Sprite 設定</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>重新命名 Sprite Sheet</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>移除 Sprite Sheet</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>複製路徑</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>全部摺疊</translation>
    </message>
</context>
<context>
    <name>StartupView</name>
    <message>
        <source>Are you using a game engine
or web framework?</source>
        <translation>您使用的是遊戲引擎
還是網頁框架？</translation>
    </message>
    <message>
        <source>Show all frameworks (%1)</source>
        <extracomment>%1 is the number of frameworks</extracomment>
        <translation>顯示所有框架 (%1)</translation>
    </message>
    <message>
        <source>No, I just want to create sprite sheets</source>
        <translation>不，我只想建立 Sprite Sheet</translation>
    </message>
</context>
<context>
    <name>TemplateEngine</name>
    <message>
        <source>Empty variable before filter: %1</source>
        <translation>篩選器前的變數是空的：%1</translation>
    </message>
    <message>
        <source>Empty filter in: %1</source>
        <translation>空的篩選器：%1</translation>
    </message>
    <message>
        <source>Unknown filter: %1</source>
        <translation>未知的篩選器：%1</translation>
    </message>
    <message>
        <source>Tags nested too deeply</source>
        <translation>標籤巢狀層級過深</translation>
    </message>
    <message>
        <source>Empty variable tag</source>
        <extracomment>A variable tag is {{ ... }} in an exporter template</extracomment>
        <translation>空的變數標籤</translation>
    </message>
    <message>
        <source>Empty block tag</source>
        <extracomment>A block tag is {% ... %} in an exporter template</extracomment>
        <translation>空的區塊標籤</translation>
    </message>
    <message>
        <source>Unknown tag: %1</source>
        <translation>未知的標籤：%1</translation>
    </message>
    <message>
        <source>Unclosed tag in template %1. Expected one of: (%2)</source>
        <extracomment>%1 is a template name, %2 a list of the tags that would close it</extracomment>
        <translation>範本 %1 中有未關閉的標籤。預期為下列其中之一：(%2)</translation>
    </message>
    <message>
        <source>Unexpected end of template</source>
        <translation>範本意外結束</translation>
    </message>
    <message>
        <source>Templates included too deeply: %1</source>
        <translation>範本引入層級過深：%1</translation>
    </message>
    <message>
        <source>Template name %1 is refused: only files inside the exporter folder can be read</source>
        <translation>拒絕範本名稱 %1：只能讀取匯出器資料夾內的檔案</translation>
    </message>
    <message>
        <source>Template not found: %1</source>
        <translation>找不到範本：%1</translation>
    </message>
    <message>
        <source>Can&apos;t read template: %1</source>
        <translation>無法讀取範本：%1</translation>
    </message>
    <message>
        <source>Template is larger than %1 bytes</source>
        <translation>範本大於 %1 位元組</translation>
    </message>
    <message>
        <source>Template includes or extends itself</source>
        <translation>範本引入或延伸了自己</translation>
    </message>
    <message>
        <source>Library name %1 is refused</source>
        <translation>拒絕程式庫名稱 %1</translation>
    </message>
    <message>
        <source>%1 tag needs &apos;as name&apos; at its end</source>
        <extracomment>%1 is the name of a template tag; &apos;as name&apos; is template syntax: keep it</extracomment>
        <translation>%1 標籤的結尾必須是 &apos;as name&apos;</translation>
    </message>
    <message>
        <source>%1 tag takes %2 quoted texts%3</source>
        <extracomment>%1 is the name of a template tag, %2 a number, %3 empty or &quot; and a count&quot;</extracomment>
        <translation>%1 標籤需要 %2 個加上引號的文字%3</translation>
    </message>
    <message>
        <source> and a count</source>
        <extracomment>Fills %3 of &quot;%1 tag takes %2 quoted texts%3&quot;; keep the leading space</extracomment>
        <translation> 以及一個計數</translation>
    </message>
    <message>
        <source>%1 tag: %2 is not a quoted text</source>
        <extracomment>%1 is the name of a template tag, %2 the argument found</extracomment>
        <translation>%1 標籤：%2 不是加上引號的文字</translation>
    </message>
    <message>
        <source>Script node of library %1 has no render function</source>
        <translation>程式庫 %1 的指令碼節點沒有 render 函式</translation>
    </message>
    <message>
        <source>Can&apos;t read script library %1: %2</source>
        <translation>無法讀取指令碼程式庫 %1：%2</translation>
    </message>
    <message>
        <source>Script library %1 is too large</source>
        <translation>指令碼程式庫 %1 過大</translation>
    </message>
    <message>
        <source>Script %1 calls itself too deeply</source>
        <translation>指令碼 %1 自我呼叫的層級過深</translation>
    </message>
    <message>
        <source>Script %1 ran longer than %2 ms and was stopped</source>
        <translation>指令碼 %1 執行超過 %2 ms，已被停止</translation>
    </message>
    <message>
        <source>Script library %1: %2 (script line %3)</source>
        <extracomment>%1 is a script library&apos;s file name, %2 the script&apos;s error message, %3 a line number</extracomment>
        <translation>指令碼程式庫 %1：%2（指令碼第 %3 行）</translation>
    </message>
    <message>
        <source>&apos;for&apos; statements should use the form &apos;for x in y&apos;: %1</source>
        <translation>&apos;for&apos; 陳述式應使用 &apos;for x in y&apos; 的形式：%1</translation>
    </message>
    <message>
        <source>&apos;for&apos; tag received an invalid argument: %1</source>
        <translation>&apos;for&apos; 標籤收到無效的引數：%1</translation>
    </message>
    <message>
        <source>Missing condition in if tag</source>
        <translation>if 標籤中缺少條件</translation>
    </message>
    <message>
        <source>Unused &apos;%1&apos; at end of if expression</source>
        <translation>if 運算式結尾有未使用的 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unexpected end of expression in if tag</source>
        <translation>if 標籤中的運算式意外結束</translation>
    </message>
    <message>
        <source>Not expecting &apos;%1&apos; in this position in if tag</source>
        <translation>if 標籤中的此位置不應出現 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes two arguments</source>
        <translation>%1 需要兩個引數</translation>
    </message>
    <message>
        <source>%1 expected format is &apos;value as name&apos; or &apos;name=value&apos;</source>
        <translation>%1 的預期格式為 &apos;value as name&apos; 或 &apos;name=value&apos;</translation>
    </message>
    <message>
        <source>autoescape argument should be &apos;on&apos; or &apos;off&apos;</source>
        <translation>autoescape 引數應為 &apos;on&apos; 或 &apos;off&apos;</translation>
    </message>
    <message>
        <source>&apos;cycle&apos; tag requires at least one argument</source>
        <translation>&apos;cycle&apos; 標籤至少需要一個引數</translation>
    </message>
    <message>
        <source>Named cycle &apos;%1&apos; does not exist</source>
        <translation>具名 cycle &apos;%1&apos; 不存在</translation>
    </message>
    <message>
        <source>&apos;firstof&apos; statement requires at least one argument</source>
        <translation>&apos;firstof&apos; 陳述式至少需要一個引數</translation>
    </message>
    <message>
        <source>now tag takes one quoted format argument</source>
        <translation>now 標籤需要一個加上引號的格式引數</translation>
    </message>
    <message>
        <source>Invalid templatetag argument; must be one of: %1</source>
        <translation>無效的 templatetag 引數；必須是下列其中之一：%1</translation>
    </message>
    <message>
        <source>widthratio takes three arguments</source>
        <translation>widthratio 需要三個引數</translation>
    </message>
    <message>
        <source>regroup syntax is &apos;regroup list by attribute as name&apos;</source>
        <translation>regroup 的語法為 &apos;regroup list by attribute as name&apos;</translation>
    </message>
    <message>
        <source>Error: Include tag takes only one argument</source>
        <translation>錯誤：Include 標籤只接受一個引數</translation>
    </message>
    <message>
        <source>block tag takes one argument</source>
        <translation>block 標籤需要一個引數</translation>
    </message>
    <message>
        <source>endblock %1 does not close block %2</source>
        <extracomment>&quot;endblock&quot; and &quot;block&quot; are template tags: keep them; %1 and %2 are block names</extracomment>
        <translation>endblock %1 未關閉區塊 %2</translation>
    </message>
    <message>
        <source>Error: Extends tag takes only one argument</source>
        <translation>錯誤：Extends 標籤只接受一個引數</translation>
    </message>
    <message>
        <source>Extends tag may only be first in template</source>
        <translation>Extends 標籤只能位於範本的最前面</translation>
    </message>
    <message>
        <source>Plugin library &apos;%1&apos; not found.</source>
        <translation>找不到外掛程式庫「%1」。</translation>
    </message>
    <message>
        <source>&apos;range&apos; step must be a positive number, not %1</source>
        <translation>&apos;range&apos; 的步長必須是正數，而不是 %1</translation>
    </message>
    <message>
        <source>&apos;range&apos; tag requires at least three arguments</source>
        <translation>&apos;range&apos; 標籤至少需要三個參數</translation>
    </message>
    <message>
        <source>Invalid arguments to &apos;range&apos; tag</source>
        <translation>&apos;range&apos; 標籤的參數無效</translation>
    </message>
    <message>
        <source>&apos;filter&apos; tag requires at least one filter</source>
        <translation>&apos;filter&apos; 標籤至少需要一個篩選器</translation>
    </message>
    <message>
        <source>&apos;filter %1&apos; is not permitted. Use the &apos;autoescape&apos; tag instead.</source>
        <translation>不允許 &apos;filter %1&apos;。請改用 &apos;autoescape&apos; 標籤。</translation>
    </message>
    <message>
        <source>&apos;media_finder&apos; tag requires at least one argument</source>
        <translation>&apos;media_finder&apos; 標籤至少需要一個參數</translation>
    </message>
    <message>
        <source>Could not parse some characters: %1</source>
        <translation>無法解析某些字元：%1</translation>
    </message>
    <message>
        <source>Could not parse the remainder: %1</source>
        <extracomment>%1 is an expression of an exporter template that does not start with a name, a number or a quoted text</extracomment>
        <translation>無法解析剩餘部分：%1</translation>
    </message>
    <message>
        <source>l10n_money tag takes at least one argument</source>
        <translation>l10n_money 標籤至少需要一個引數</translation>
    </message>
    <message>
        <source>l10n_money_var tag takes at least three arguments</source>
        <translation>l10n_money_var 標籤至少需要三個引數</translation>
    </message>
    <message>
        <source>l10n_filesize_var tag takes at least two arguments: the file size and the name to store it under</source>
        <extracomment>&quot;l10n_filesize_var&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize_var 標籤至少需要兩個引數：檔案大小和儲存它的名稱</translation>
    </message>
    <message>
        <source>l10n_filesize tag takes at least the file size</source>
        <extracomment>&quot;l10n_filesize&quot; is a template tag: keep it</extracomment>
        <translation>l10n_filesize 標籤至少需要檔案大小</translation>
    </message>
    <message>
        <source>with_locale tag takes one argument, a locale name such as &quot;de_DE&quot;</source>
        <extracomment>&quot;with_locale&quot; is a template tag: keep it, and keep &quot;de_DE&quot; as it stands</extracomment>
        <translation>with_locale 標籤接受一個引數，即地區設定名稱，例如 &quot;de_DE&quot;</translation>
    </message>
    <message>
        <source>&apos;block&apos; tag with name &apos;%1&apos; appears more than once</source>
        <extracomment>&quot;block&quot; is a template tag: keep it; %1 is a block name</extracomment>
        <translation>名為 &apos;%1&apos; 的 &apos;block&apos; 標籤出現了不只一次</translation>
    </message>
    <message>
        <source>Templates extended too deeply: %1</source>
        <translation>範本擴充層級過深：%1</translation>
    </message>
    <message>
        <source>Extends tag may only appear once in a template</source>
        <translation>extends 標籤在一個範本中只能出現一次</translation>
    </message>
    <message>
        <source>&apos;load&apos; tag requires at least one argument</source>
        <translation>&apos;load&apos; 標籤至少需要一個引數</translation>
    </message>
    <message>
        <source>Variables and attributes may not begin with underscores: %1</source>
        <translation>變數和屬性不能以底線開頭：%1</translation>
    </message>
    <message>
        <source>%1 tag takes no arguments</source>
        <extracomment>%1 is &quot;else&quot; or &quot;endif&quot;, tags of an exporter template: keep them</extracomment>
        <translation>%1 標籤不接受引數</translation>
    </message>
    <message>
        <source>regroup needs an attribute to group by, not %1</source>
        <translation>regroup 需要一個用於分組的屬性，而不是 %1</translation>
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
        <translation>匯出器資訊已升級</translation>
    </message>
    <message>
        <source>&lt;p&gt;The .mws uses the deprecated exporter id &lt;tt&gt;%1&lt;/tt&gt; which is now converted to the new id &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;Just save the .mws file to avoid this information message&lt;/p&gt;</source>
        <extracomment>%1 is the old exporter id, %2 the new one; .mws is the project file type</extracomment>
        <translation>&lt;p&gt;此 .mws 使用已淘汰的匯出器 ID &lt;tt&gt;%1&lt;/tt&gt;，現已轉換為新的 ID &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;只要儲存 .mws 檔案，就不會再出現此資訊訊息&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TextureSettingsDataFile</name>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Choose Data Format</source>
        <translation>選擇資料格式</translation>
    </message>
    <message>
        <source>Save %1 as ...</source>
        <extracomment>File dialog title; %1 is the kind of file, e.g. &quot;Data file&quot;</extracomment>
        <translation>另存%1為 ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;This file is optional. Ignored if file name is empty.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此檔案為選用。檔案名稱空白時會忽略。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scaling variant name</source>
        <extracomment>Explains the file name placeholder {v}</extracomment>
        <translation>縮放變體名稱</translation>
    </message>
    <message>
        <source>multipack index, starting with 0</source>
        <extracomment>Explains the file name placeholder {n}</extracomment>
        <translation>多重打包索引，從 0 開始</translation>
    </message>
    <message>
        <source>multipack index, starting with 1</source>
        <extracomment>Explains the file name placeholder {n1}</extracomment>
        <translation>多重打包索引，從 1 開始</translation>
    </message>
    <message>
        <source>Placeholders:</source>
        <translation>預留位置：</translation>
    </message>
</context>
<context>
    <name>TextureSettingsLayout</name>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
</context>
<context>
    <name>TextureSettingsNormals</name>
    <message>
        <source>Normal maps</source>
        <translation>法線貼圖</translation>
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
        <translation>紋理</translation>
    </message>
    <message>
        <source>Save Texture as ...</source>
        <translation>另存紋理為 ...</translation>
    </message>
    <message>
        <source>lossless</source>
        <extracomment>Shown instead of the WebP quality number above 100</extracomment>
        <translation>無損</translation>
    </message>
</context>
<context>
    <name>TextureSplitterBackground</name>
    <message>
        <source>Drop your sprite sheet here...</source>
        <translation>將 Sprite Sheet 拖放到此處...</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>Between &quot;Drop your sprite sheet here...&quot; and the button &quot;Open sprite sheet&quot;</extracomment>
        <translation>或</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>開啟 Sprite Sheet</translation>
    </message>
</context>
<context>
    <name>TextureSplitterWindow</name>
    <message>
        <source>&amp;Open texture...</source>
        <translation>開啟紋理(&amp;O)...</translation>
    </message>
    <message>
        <source>Open a sprite sheet texture</source>
        <translation>開啟 Sprite Sheet 紋理</translation>
    </message>
    <message>
        <source>Sprite sheet splitter</source>
        <translation>Sprite Sheet 拆分工具</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Open sprite sheet</source>
        <translation>開啟 Sprite Sheet</translation>
    </message>
    <message>
        <source>Failed to read image</source>
        <translation>無法讀取圖片</translation>
    </message>
    <message>
        <source>Mosaicry cannot read image data from &apos;%1&apos;.</source>
        <translation>Mosaicry 無法從「%1」讀取圖片資料。</translation>
    </message>
</context>
<context>
    <name>TextureWindowBackgroundInformation</name>
    <message>
        <source>Drop your sprites&lt;br/&gt;or folders here</source>
        <translation>將您的 Sprite&lt;br/&gt;或資料夾拖放到這裡</translation>
    </message>
    <message>
        <source>All sprites in a folder are added.&lt;br/&gt;Changes in the folder automatically&lt;br/&gt;update your sprite sheet.&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</source>
        <translation>資料夾中的所有 Sprite 都會加入。&lt;br/&gt;資料夾中的變更會自動&lt;br/&gt;更新您的 Sprite Sheet。&lt;br/&gt;&lt;br/&gt;png, jpg, psd, bmp, svg, tga</translation>
    </message>
</context>
<context>
    <name>TreeItem</name>
    <message>
        <source>Normal map: </source>
        <extracomment>A file name follows the text</extracomment>
        <translation>法線貼圖： </translation>
    </message>
</context>
<context>
    <name>UsageHints</name>
    <message>
        <source>Are you using Phaser or PixiJS? Select the corresponding exporter for best compatibility!</source>
        <translation>您使用的是 Phaser 或 PixiJS 嗎？請選擇對應的匯出器以獲得最佳相容性！</translation>
    </message>
    <message>
        <source>Use PixiJS</source>
        <translation>使用 PixiJS</translation>
    </message>
    <message>
        <source>Use Phaser 2</source>
        <translation>使用 Phaser 2</translation>
    </message>
    <message>
        <source>Use Phaser &gt;=3</source>
        <translation>使用 Phaser &gt;=3</translation>
    </message>
    <message>
        <source>Are you using CocosCreator? Select the corresponding exporter for best compatibility!</source>
        <translation>您使用的是 CocosCreator 嗎？請選擇對應的匯出器以獲得最佳相容性！</translation>
    </message>
    <message>
        <source>Use CocosCreator</source>
        <translation>使用 CocosCreator</translation>
    </message>
    <message>
        <source>Keep Cocos2D-x</source>
        <translation>保留 Cocos2D-x</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites. You can also try to enable trim to remove transparency around sprites.</source>
        <translation>部分 Sprite 對 Sprite Sheet 來說太大。請加大紋理最大尺寸或縮小 Sprite。您也可以嘗試啟用修剪，以移除 Sprite 周圍的透明區域。</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. Increase maximum texture size or scale the sprites.</source>
        <translation>部分 Sprite 對 Sprite Sheet 來說太大。請加大紋理最大尺寸或縮小 Sprite。</translation>
    </message>
    <message>
        <source>Some sprites are too big for the sprite sheet. They can fit if you set extrude to 0, but you might get artifacts at the sprite borders in your game.</source>
        <translation>部分 Sprite 對 Sprite Sheet 來說太大。將擠出設為 0 即可放入，但遊戲中 Sprite 的邊緣可能會出現瑕疵。</translation>
    </message>
    <message>
        <source>Set extrude=0</source>
        <translation>設定擠出=0</translation>
    </message>
    <message>
        <source>Not all sprites fit on the sprite sheet. You can enable multipack to create multiple sprite sheets at once.</source>
        <translation>並非所有 Sprite 都能放入 Sprite Sheet。您可以啟用多重打包，一次建立多張 Sprite Sheet。</translation>
    </message>
    <message>
        <source>Enable multipack</source>
        <translation>啟用多重打包</translation>
    </message>
    <message>
        <source>Use texture format PNG-8 to reduce the sprite sheet file size by %1%</source>
        <extracomment>%1 is a number; the percent sign follows it</extracomment>
        <translation>使用 PNG-8 紋理格式，可將 Sprite Sheet 檔案大小減少 %1%</translation>
    </message>
    <message>
        <source>Use PNG-8 format</source>
        <translation>使用 PNG-8 格式</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be loaded: %1</source>
        <extracomment>%n is the number of images, %1 the file name of the first of them</extracomment>
        <translation>
            <numerusform>%n 張影像無法載入：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable images: %1</source>
        <extracomment>%1 is a number of images. The reader&apos;s message for the first of them follows on a line of its own: a whole sentence that names the file and says what is wrong, so do not say here that the images could not be loaded.</extracomment>
        <translation>無法讀取的影像：%1</translation>
    </message>
</context>
</TS>
