// Parses a JSON sprite-sheet data file with PixiJS's own sprite-sheet parser and prints what
// it made of every frame, so the tests see the file through a real consumer.
import { Spritesheet } from '@pixi/spritesheet';
import { BaseTexture } from '@pixi/core';
import fs from 'fs';

const data = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const base = new BaseTexture(null, { width: data.meta.size.w, height: data.meta.size.h });
base.setRealSize(data.meta.size.w, data.meta.size.h);
const sheet = new Spritesheet(base, data);
const textures = await sheet.parse();
const frames = {};
for (const [name, t] of Object.entries(textures)) {
    frames[name] = { x: t.frame.x, y: t.frame.y, w: t.frame.width, h: t.frame.height, rotate: t.rotate,
                     origW: t.orig.width, origH: t.orig.height, anchorX: t.defaultAnchor.x };
}
const animations = {};
for (const [name, list] of Object.entries(sheet.animations || {}))
    animations[name] = list.length;
console.log(JSON.stringify({ frames, animations }));
