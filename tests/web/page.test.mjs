// The browser build end to end, in Debian's Chromium: the page gets ready, takes keys, stores
// into downloads, opens files from the disk, draws exactly what the PNG export draws with the
// information row below and the marked block reversed, takes the mouse on the canvas, keeps
// the recovery file over a reload or a closed tab, starts classic on ?classic, ends.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openPage, startBrowser } from './browser.mjs';
import { cellPoint, frame, infoRow, pixel, press, rows, waitForText } from './e2e_helpers.mjs';

const GREY = [0xAA, 0xAA, 0xAA];
const BLACK = [0x00, 0x00, 0x00];
const VGA_PALETTE = [
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xAA], [0x00, 0xAA, 0x00], [0x00, 0xAA, 0xAA],
  [0xAA, 0x00, 0x00], [0xAA, 0x00, 0xAA], [0xAA, 0x55, 0x00], [0xAA, 0xAA, 0xAA],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xFF], [0x55, 0xFF, 0x55], [0x55, 0xFF, 0xFF],
  [0xFF, 0x55, 0x55], [0xFF, 0x55, 0xFF], [0xFF, 0xFF, 0x55], [0xFF, 0xFF, 0xFF],
];

// The busy screen file and its PNG exports, made by the native build.
function makeFixtures() {
  const maker = process.env.VORLAY_PAGE_FIXTURE;
  assert.ok(maker && existsSync(maker),
    `VORLAY_PAGE_FIXTURE (${maker}) is not built: make test builds it in the dev preset first`);
  const dir = mkdtempSync(join(tmpdir(), 'vorlay-page-'));
  execFileSync(maker, [dir]);
  return dir;
}

// Without the File System Access API the page reads through a file input and downloads.
async function withoutFileSystemAccess(page) {
  await page.evaluateOnNewDocument(() => {
    for (const name of ['showOpenFilePicker', 'showSaveFilePicker']) {
      Object.defineProperty(window, name, { value: undefined });
    }
  });
}

async function downloadInto(page, dir) {
  const cdp = await page.createCDPSession();
  await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
}

async function waitForFile(path, size) {
  const deadline = Date.now() + 5000;
  while (!(existsSync(path) && readFileSync(path).length === size)) {
    if (Date.now() > deadline) assert.fail(`${path} never arrived with ${size} bytes`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return readFileSync(path);
}

// Ctrl-O, as the Open button does, asks for files.
async function openFromDisk(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), press(page, 'Control+KeyO')]);
  await chooser.accept([path]);
}

// The paths of the recovery files the page keeps in its IndexedDB.
async function keptRecovery(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('vorlay');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const all = opening.result.transaction('recovery').objectStore('recovery').getAll();
      all.onsuccess = () => {
        opening.result.close();
        resolve(all.result.map((file) => file.path));
      };
    };
  }));
}

// Waits until the kept recovery files are `count`, none of them among `gone`.
async function waitForKept(page, count, gone = []) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const kept = await keptRecovery(page);
    if (kept.length === count && !kept.some((path) => gone.includes(path))) return kept;
    if (Date.now() > deadline) assert.fail(`the browser keeps ${kept.join(', ') || 'no recovery file'}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A pixel of the blank part of the cell at column x, row y (1-based), at the native size.
const inCell = (page, x, y) => pixel(page, (x - 1) * 8 + 1, (y - 1) * 16 + 2);

// Every pixel of the design in the canvas's screenshot against the PNG, with the underline
// cursor drawn in on rows 13 and 14 of the cursor's cell in that cell's foreground colour;
// the information row takes the 16 pixel rows below.
async function canvasMismatches(page, png, cells, cursor, cellWidth) {
  const canvas = await page.$('#screen');
  const shot = await canvas.screenshot({ encoding: 'base64' });
  const [x, y] = [cursor.cursorX - 1, cursor.cursorY - 1];
  const foreground = VGA_PALETTE[cells[(y * 80 + x) * 2 + 1] & 0x0F];
  return page.evaluate(async (shotBase64, pngBase64, cursorBox, underline) => {
    const decode = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [shown, expected] = [await decode(shotBase64), await decode(pngBase64)];
    if (shown.width !== expected.width || shown.height !== expected.height + 16) {
      return { wrong: -1, size: `${shown.width}x${shown.height}, not ${expected.width}x${expected.height + 16}` };
    }
    let wrong = 0;
    let first = null;
    for (let py = 0; py < expected.height; py += 1) {
      for (let px = 0; px < expected.width; px += 1) {
        const at = (py * expected.width + px) * 4;
        const inCursor = px >= cursorBox.left && px < cursorBox.left + cursorBox.width &&
          (py === cursorBox.top + 13 || py === cursorBox.top + 14);
        const want = inCursor ? underline : [expected.data[at], expected.data[at + 1], expected.data[at + 2]];
        const have = [shown.data[at], shown.data[at + 1], shown.data[at + 2]];
        if (want.some((value, i) => value !== have[i])) {
          wrong += 1;
          first ??= { px, py, want, have };
        }
      }
    }
    return { wrong, first };
  }, shot, png.toString('base64'), { left: x * cellWidth, top: y * 16, width: cellWidth }, foreground);
}

describe('the page in Chromium', () => {
  let session;
  let fixtures;
  before(async () => {
    fixtures = makeFixtures();
    session = await startBrowser();
  });
  after(async () => session?.close());

  test('is ready with the opening screen on a canvas of the native size, row 26 below where it fits', async () => {
    const size = (page) => page.$eval('#screen', (canvas) => [canvas.width, canvas.height]);
    const page = await openPage(session);
    assert.deepEqual(await size(page), [640, 416]);
    await waitForText(page, 'press any key / F1 for help');
    assert.match(await infoRow(page), /^ opening screen +untitled/);
    const cssWidth = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width);
    assert.equal(cssWidth % 640, 0, 'a whole multiple of the native size');

    const low = await openPage(session, { viewport: { width: 800, height: 420 } });
    assert.deepEqual(await size(low), [640, 400], 'no room for row 26: the design alone');
    const top = Math.ceil(await low.$eval('main', (main) => main.getBoundingClientRect().top));
    await low.setViewport({ width: 800, height: top + 416 });
    await low.waitForFunction(() => document.getElementById('screen').height === 416);
    // Room for the design twice but not for it and row 26 twice: the design keeps the larger scale.
    await low.setViewport({ width: 1400, height: top + 820 });
    await low.waitForFunction(() => document.getElementById('screen').height === 400);
    assert.equal(await low.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width), 1280);
  });

  test('shows the information row below the design and the marked block in reverse video', async () => {
    const page = await openPage(session);
    await press(page, 'Space', 'Escape');
    await page.keyboard.type('x');
    await waitForText(page, 'x');
    assert.match(await infoRow(page), /^ edit +untitled \* .. 07 41,13 20h/);
    assert.deepEqual(await pixel(page, 1, 25 * 16 + 2), GREY, 'row 26 in black on light grey');
    await press(page, 'F10', 'ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowDown');
    await page.waitForFunction(() => window.vorlay.frame().cursorY === 15);
    assert.match(await infoRow(page), /^ block: move to the bottom-right corner/);
    for (const [x, y, colour] of [[42, 13, GREY], [41, 14, GREY], [43, 15, GREY], [44, 14, BLACK],
      [40, 14, BLACK], [42, 12, BLACK], [42, 16, BLACK]]) {
      assert.deepEqual(await inCell(page, x, y), colour, `the cell at ${x},${y}`);
    }
    await press(page, 'Escape');
    // The row's characters only: its attribute bytes stand between them.
    await page.waitForFunction(() => /^ edit /.test(
      String.fromCharCode(...window.vorlay.frame().infoRow.filter((_, i) => i % 2 === 0))));
    assert.deepEqual(await inCell(page, 42, 14), BLACK, 'the highlight gone with the marking');
  });

  test('takes the left button on the canvas at its scale: a click places the cursor, a drag marks a block', async () => {
    const page = await openPage(session, { viewport: { width: 1600, height: 900 } });
    await press(page, 'Space', 'Escape');
    await page.click('#nine-pixel');
    await page.waitForFunction(() => document.getElementById('screen').width === 720);
    assert.equal(await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width), 1440,
      '9-pixel columns shown twice as large');
    const cellAt = (cells, x, y) => String.fromCharCode(cells[((y - 1) * 80 + x - 1) * 2]);
    const cursorAt = (x, y) => page.waitForFunction((cx, cy) =>
      window.vorlay.frame().cursorX === cx && window.vorlay.frame().cursorY === cy, {}, x, y);

    const cell = await cellPoint(page, 10, 5);
    await page.mouse.click(cell.x, cell.y);
    await cursorAt(10, 5);
    await page.keyboard.type('x');
    await cursorAt(11, 5);
    assert.equal(cellAt((await frame(page)).cells, 10, 5), 'x');

    // Neither the right button nor a click on row 26 moves the cursor: 'y' lands after the 'x'.
    const elsewhere = await cellPoint(page, 30, 20);
    await page.mouse.click(elsewhere.x, elsewhere.y, { button: 'right' });
    const infoCell = await cellPoint(page, 30, 26);
    await page.mouse.click(infoCell.x, infoCell.y);
    await page.keyboard.type('y');
    await cursorAt(12, 5);
    assert.equal(cellAt((await frame(page)).cells, 11, 5), 'y');
    assert.equal(await page.$eval('#screen', (canvas) =>
      canvas.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }))), false,
    'the browser shows no menu of its own on the canvas');

    // Pressed on (20,8), held over (24,10), let go below the canvas: the block ends where the
    // drag last was, and D clears just that block out of the letters typed across row 8.
    const start = await cellPoint(page, 18, 8);
    await page.mouse.click(start.x, start.y);
    await cursorAt(18, 8);
    await page.keyboard.type('abcdefgh');
    await cursorAt(26, 8);
    const [from, over] = [await cellPoint(page, 20, 8), await cellPoint(page, 24, 10)];
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(over.x, over.y, { steps: 4 });
    await page.mouse.move(over.x, 895);  // straight off the canvas, over no other cell
    await page.mouse.up();
    await cursorAt(24, 10);
    assert.match(await infoRow(page), /^ block: move to the bottom-right corner/);
    await page.keyboard.type('D');
    await waitForText(page, 'ab     h');
    assert.match(await infoRow(page), /^ edit /);

    // Held over row 26 and back to the cell pressed, then let go: a click, no block, so the
    // next letter is typed there.
    await page.mouse.move(cell.x, cell.y);
    await page.mouse.down();
    await page.mouse.move(infoCell.x, infoCell.y);
    await page.mouse.move(cell.x, cell.y);
    await page.mouse.up();
    await page.keyboard.type('q');
    await cursorAt(11, 5);
    assert.equal(cellAt((await frame(page)).cells, 10, 5), 'q');
    assert.match(await infoRow(page), /^ edit /);
  });

  test('keeps the recovery file in the browser: a reload or a closed tab ends in the recovery offer', async () => {
    const context = await session.browser.createBrowserContext();
    const page = await openPage(session, { context });
    await press(page, 'Space', 'Escape');
    await page.keyboard.type('Kept');
    await waitForText(page, 'Kept');
    const design = (await frame(page)).cells;
    const [first] = await waitForKept(page, 1);

    // Another tab while this one runs is not offered its work.
    const other = await openPage(session, { context });
    await waitForText(other, 'press any key / F1 for help');
    await other.close();

    page.on('dialog', (dialog) => dialog.accept());
    await page.reload();
    await page.waitForSelector('html[data-ready="1"]');
    await waitForText(page, 'Unsaved work of an untitled screen, kept ');
    await press(page, 'KeyR');
    await page.waitForFunction((want) => Array.from(window.vorlay.frame().cells).join() === want, {}, design.join());
    await waitForKept(page, 1, [first]);  // the restored work is this page's own now

    await page.close();
    const again = await openPage(session, { context });
    await waitForText(again, 'Unsaved work of an untitled screen, kept ');
    await press(again, 'KeyD');
    await waitForKept(again, 0);
    await waitForText(again, 'press any key / F1 for help');
    await context.close();
  });

  test('on ?classic shows the design alone: no row 26, no highlight, no recovery file, no mouse', async () => {
    const page = await openPage(session, { query: '?classic' });
    assert.deepEqual(await page.$eval('#screen', (canvas) => [canvas.width, canvas.height]), [640, 400]);
    await press(page, 'Space', 'Escape');
    await page.keyboard.type('x');
    await waitForText(page, 'x');
    assert.equal(await infoRow(page), null);
    await press(page, 'F10', 'ArrowRight', 'ArrowDown');
    await page.waitForFunction(() => window.vorlay.frame().cursorY === 14);
    assert.deepEqual(await inCell(page, 41, 13), BLACK, 'nothing highlighted');
    await new Promise((resolve) => setTimeout(resolve, 300));  // a kept copy would be on its way by now
    assert.deepEqual(await keptRecovery(page), []);
    // Marking would take the cursor to a click: the click sends nothing, and Down moves it from where it was.
    const { cursorX } = await frame(page);
    const elsewhere = await cellPoint(page, 10, 5);
    await page.mouse.click(elsewhere.x, elsewhere.y);
    await press(page, 'ArrowDown');
    await page.waitForFunction(() => window.vorlay.frame().cursorY === 15);
    assert.equal((await frame(page)).cursorX, cursorX);
  });

  test('types, pages the help with F1 and comes back, and F7 finds no shell', async () => {
    const page = await openPage(session);
    await press(page, 'Space');
    await waitForText(page, 'Read screen from which file? (ESC cancels)');
    await press(page, 'Escape');
    await waitForText(page, 'Read screen from which file?', { absent: true });
    const { cursorX, cursorY } = await frame(page);
    await page.keyboard.type('Hi!');
    const screen = await waitForText(page, 'Hi!');
    assert.equal(screen.split('\n')[cursorY - 1].slice(cursorX - 1, cursorX + 2), 'Hi!', screen);
    await press(page, 'F1');
    await waitForText(page, 'Page 1 of 3');
    await press(page, 'F1');
    await waitForText(page, 'Page 2 of 3');
    await press(page, 'Escape');
    await waitForText(page, 'Page 2 of 3', { absent: true });
    await waitForText(page, 'Hi!');
    await press(page, 'F7');
    await waitForText(page, 'Command processor not found');
    await press(page, 'Enter');
    await waitForText(page, 'Hi!');
  });

  test('stores with Alt-W into a download of the very bytes, kept for the next visit', async () => {
    const downloads = mkdtempSync(join(tmpdir(), 'vorlay-downloads-'));
    const page = await openPage(session, { beforeLoad: withoutFileSystemAccess });
    await downloadInto(page, downloads);
    await press(page, 'Space', 'Escape');
    await page.keyboard.type('Web');
    await waitForText(page, 'Web');
    const design = (await frame(page)).cells;

    // Unsaved: leaving asks first, and staying keeps the page as it was.
    const asked = new Promise((resolve) => page.once('dialog', resolve));
    await page.evaluate(() => setTimeout(() => window.location.reload(), 0));
    const warning = await asked;
    assert.equal(warning.type(), 'beforeunload');
    await warning.dismiss();
    assert.deepEqual((await frame(page)).cells, design);

    await press(page, 'Alt+KeyW');
    await waitForText(page, 'Save screen to which file? (ESC cancels)');
    await page.keyboard.type('typed.scr');
    await press(page, 'Enter', 'Enter');
    const saved = await waitForFile(join(downloads, 'typed.scr'), 4000);
    assert.deepEqual(Array.from(saved), design);
    assert.equal(await page.$eval('#files', (list) => list.textContent), 'typed.scr');

    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      dialog.accept();
    });
    await page.reload();
    assert.deepEqual(dialogs, [], 'stored: nothing to warn of');
    await page.waitForSelector('html[data-ready="1"]');
    await page.waitForFunction(() => document.getElementById('files').textContent === 'typed.scr');
    await press(page, 'Space');
    await waitForText(page, 'Read screen from which file?');
    await page.keyboard.type('typed.scr');
    await press(page, 'Enter', 'Enter');
    await waitForText(page, 'Web');
    assert.deepEqual((await frame(page)).cells, design, 'read back after the reload');
  });

  test('reads a file opened from the disk with Alt-R, and draws it as the PNG export does', async () => {
    const page = await openPage(session, { beforeLoad: withoutFileSystemAccess });
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await press(page, 'Space', 'Escape');
    await openFromDisk(page, join(fixtures, 'busy.scr'));
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('busy.scr: 1 screen'));
    await press(page, 'Alt+KeyR');
    await waitForText(page, 'Read screen from which file?');
    await page.keyboard.type('busy.scr');
    await press(page, 'Enter', 'Enter');
    const busy = Array.from(readFileSync(join(fixtures, 'busy.scr')));
    await page.waitForFunction((want) => Array.from(window.vorlay.frame().cells).join() === want, {}, busy.join());
    const cursor = await frame(page);
    for (const [columns, png, cellWidth] of [[8, 'busy-8.png', 8], [9, 'busy-9.png', 9]]) {
      if (columns === 9) {
        await page.click('#nine-pixel');
        await page.waitForFunction(() => document.getElementById('screen').width === 720);
      }
      const result = await canvasMismatches(page, readFileSync(join(fixtures, png)), busy, cursor, cellWidth);
      assert.deepEqual(result, { wrong: 0, first: null }, `${columns}-pixel columns`);
    }
  });

  test('keeps text art and fonts from the disk as they are, the art converted beside them', async () => {
    const art = join(fixtures, 'art.ans');
    writeFileSync(art, '\x1b[1;33;44mVorlay\x1b[0m in ANSI\r\n');
    const page = await openPage(session, { beforeLoad: withoutFileSystemAccess });
    await press(page, 'Space', 'Escape');
    await openFromDisk(page, art);
    await page.waitForFunction(() => document.getElementById('files').textContent === 'art.ans, art.scr');
    await press(page, 'Alt+KeyR');
    await waitForText(page, 'Read screen from which file?');
    await page.keyboard.type('art.scr');
    await press(page, 'Enter', 'Enter');
    await waitForText(page, 'Vorlay in ANSI');
    assert.equal((await frame(page)).cells[1], 0x1E, 'bright yellow on blue');

    await openFromDisk(page, '/usr/share/figlet/standard.flf');
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('a lettering font'));
    await press(page, 'Alt+KeyT');
    await waitForText(page, 'standard.flf');
  });

  test('ends on Alt-X then Y', async () => {
    const page = await openPage(session);
    await press(page, 'Space', 'Escape', 'Alt+KeyX');
    await waitForText(page, 'Are you sure you want to quit (Y/N)?');
    await press(page, 'KeyY');
    await page.waitForSelector('html[data-ended="1"]');
    assert.match(await page.$eval('#status', (line) => line.textContent), /Vorlay has ended/);
  });
});
