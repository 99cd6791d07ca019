// Runs the open-source packers on the sprite sizes the packer core benchmark writes (JSON:
// {"sets":[{"name":..,"sizes":[[w,h],..]}]}) with its settings: trimmed sizes, 2 px between
// sprites, no rotation, sheets of at most 4096 x 4096. Prints one JSON line per packer and set:
// time in ms and occupancy (sprite area / sheet area), with the core count of the machine.
'use strict';
const fs = require('fs');
const os = require('os');
// The package's main file is a UMD script inside an ES-module package: load its module build.
let MaxRectsPacker = null;
const potpack = require('potpack').default || require('potpack');
const { packAsync } = require('free-tex-packer-core');
const { PNG } = require('pngjs');

const PADDING = 2;
const MAX = 4096;

function spriteArea(sizes) {
    return sizes.reduce((a, [w, h]) => a + w * h, 0);
}

function runMaxRects(sizes) {
    const packer = new MaxRectsPacker(MAX, MAX, PADDING, { smart: true, pot: false, square: false, allowRotation: false, border: 0 });
    packer.addArray(sizes.map(([w, h], i) => ({ width: w, height: h, data: i })));
    return packer.bins.map(b => [b.width, b.height]);
}

function runPotpack(sizes) {
    // potpack has no padding and no size limit: pad every box and report the single sheet.
    const boxes = sizes.map(([w, h]) => ({ w: w + PADDING, h: h + PADDING }));
    const { w, h } = potpack(boxes);
    return [[w - PADDING, h - PADDING]];
}

function pngOf(w, h) {
    const png = new PNG({ width: w, height: h });
    png.data.fill(255);
    return PNG.sync.write(png);
}

async function runFreeTex(sizes, images) {
    const files = await packAsync(images, {
        width: MAX, height: MAX, fixedSize: false, powerOfTwo: false, padding: PADDING,
        allowRotation: false, detectIdentical: false, allowTrim: true, exporter: 'JsonHash',
        packer: 'OptimalPacker', removeFileExtension: true,
    });
    const sheets = [];
    for (const f of files) {
        if (f.name.endsWith('.json')) {
            const meta = JSON.parse(f.buffer.toString()).meta;
            sheets.push([meta.size.w, meta.size.h]);
        }
    }
    return sheets;
}

async function main() {
    ({ MaxRectsPacker } = await import('maxrects-packer/dist/maxrects-packer.mjs'));
    const input = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
    const only = process.argv[3];
    for (const set of input.sets) {
        const area = spriteArea(set.sizes);
        const images = set.sizes.map(([w, h], i) => ({ path: `s${i}.png`, contents: pngOf(w, h) }));
        const peers = [['maxrects-packer', () => runMaxRects(set.sizes)], ['potpack', () => runPotpack(set.sizes)],
                       ['free-tex-packer-core', () => runFreeTex(set.sizes, images)]];
        for (const [name, run] of peers) {
            if (only && only !== name)
                continue;
            const t0 = process.hrtime.bigint();
            const sheets = await run();
            const ms = Number(process.hrtime.bigint() - t0) / 1e6;
            const sheetArea = sheets.reduce((a, [w, h]) => a + w * h, 0);
            console.log(JSON.stringify({ packer: name, set: set.name, cores: os.cpus().length, ms: Math.round(ms),
                                         sheets: sheets.length,
                                         sizes: sheets, occupancy: +(area / sheetArea).toFixed(4) }));
        }
    }
}

main().catch(e => { console.error(e); process.exit(1); });
