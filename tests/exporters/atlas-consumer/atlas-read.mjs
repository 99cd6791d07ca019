// Parses a texture-atlas text file with Spine's own atlas reader and prints every page and
// region as it understood them, so the tests see the file through a real consumer.
import { TextureAtlas } from '@esotericsoftware/spine-core';
import fs from 'fs';

const atlas = new TextureAtlas(fs.readFileSync(process.argv[2], 'utf8'));
const pages = atlas.pages.map(p => ({ name: p.name, width: p.width, height: p.height,
                                      minFilter: p.minFilter, magFilter: p.magFilter, pma: p.pma }));
const regions = atlas.regions.map(r => ({ name: r.name, page: atlas.pages.indexOf(r.page), x: r.x, y: r.y,
                                          width: r.width, height: r.height, degrees: r.degrees,
                                          offsetX: r.offsetX, offsetY: r.offsetY,
                                          originalWidth: r.originalWidth, originalHeight: r.originalHeight,
                                          index: r.index, names: r.names || [], values: r.values || [] }));
console.log(JSON.stringify({ pages, regions }));
