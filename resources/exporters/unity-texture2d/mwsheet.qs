// Filters of the Unity sheet text: the escapes of sprite names and the rows measured from the
// bottom of the sheet.
var SheetName = function(input) {
    var s = String(input === undefined ? "" : input);
    return s.replace(/%/g, "%25").replace(/#/g, "%23").replace(/:/g, "%3A").replace(/;/g, "%3B");
};
SheetName.filterName = "sheetname";
Library.addFilter("SheetName");

// input: a sprite, arg: the sheet height.
var FromBottom = function(sprite, height) {
    return Number(height) - sprite.frameRect.y - sprite.frameRect.height;
};
FromBottom.filterName = "frombottom";
Library.addFilter("FromBottom");

// Nine-patch border of one side, or 0 when the sprite has none. The side comes as a string
// object, so it is compared as its text.
var Border = function(sprite, sideObject) {
    if (!sprite.scale9Enabled)
        return 0;
    var side = String(sideObject);
    var b = sprite.scale9Borders;
    var u = sprite.untrimmedSize;
    if (side === "left") return b.x;
    if (side === "top") return b.y;
    if (side === "right") return u.width - b.x - b.width;
    return u.height - b.y - b.height;
};
Border.filterName = "border";
Library.addFilter("Border");
