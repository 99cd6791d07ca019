// Filters of the Godot exporter: arithmetic the template language lacks, and Godot's string
// escapes for names that hold quotes or backslashes.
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
