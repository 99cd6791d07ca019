// Parses a CSS sprite sheet with css-tree and prints its rules as JSON: per rule the class
// names and pseudo-classes of its selector (escapes decoded), its declarations, and the
// url() of the base rule. Exits 1 with the parser's messages on any syntax error.
import { readFileSync } from 'node:fs';
import * as csstree from 'css-tree';

const text = readFileSync(process.argv[2], 'utf8');
const errors = [];
const ast = csstree.parse(text, {
  positions: true,
  onParseError: (e) => errors.push(`${e.line}:${e.column}: ${e.formattedMessage || e.message}`),
});
if (errors.length) {
  console.error(errors.join('\n'));
  process.exit(1);
}
const rules = [];
const urls = [];
csstree.walk(ast, {
  visit: 'Rule',
  enter(rule) {
    const classes = [];
    const pseudo = [];
    csstree.walk(rule.prelude, (node) => {
      if (node.type === 'ClassSelector') classes.push(csstree.ident.decode(node.name));
      if (node.type === 'PseudoClassSelector') pseudo.push(node.name);
    });
    const declarations = {};
    csstree.walk(rule.block, (node) => {
      if (node.type === 'Declaration') declarations[node.property] = csstree.generate(node.value);
      if (node.type === 'Url') urls.push(node.value);
    });
    rules.push({ classes, pseudo, declarations });
  },
});
console.log(JSON.stringify({ rules, urls }));
