// Filters of the Godot exporter: arithmetic the template language lacks, Godot's string
// escapes for names that hold quotes or backslashes, and the sheet's path relative to the
// resource file, which Godot resolves from the resource's own folder.
var Minus = function(input, arg) { return Number(input) - Number(arg); };
Minus.filterName = "minus";
Library.addFilter("Minus");

var GodotString = function(input) {
    var s = String(input === undefined ? "" : input);
    s = s.replace(/\\/g, "\\\\").replace(/"/g, "\\\"").replace(/\n/g, "\\n").replace(/\r/g, "\\r").replace(/\t/g, "\\t");
    return mark_safe("\"" + s + "\"");
};
GodotString.filterName = "godotstring";
GodotString.isSafe = true;
Library.addFilter("GodotString");

// input: absolute path of a file, arg: absolute path of the resource file.
var RelativeTo = function(input, arg) {
    var target = String(input).split("/");
    var base = String(arg).split("/");
    base.pop();
    var i = 0;
    while (i < base.length && i < target.length - 1 && base[i] === target[i])
        ++i;
    var parts = [];
    for (var k = i; k < base.length; ++k)
        parts.push("..");
    return parts.concat(target.slice(i)).join("/");
};
RelativeTo.filterName = "relativeto";
Library.addFilter("RelativeTo");
