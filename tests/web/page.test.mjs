// The browser build end to end, in Debian's Chromium: the page gets ready, takes keys, stores
// into downloads, opens files from the disk, draws exactly what the PNG export draws, ends.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openPage, startBrowser } from './browser.mjs';
import { frame, press, rows, waitForText } from './e2e_helpers.mjs';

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

// Every pixel of the canvas's screenshot against the PNG, with the underline cursor drawn in
// on rows 13 and 14 of the cursor's cell in that cell's foreground colour.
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
    if (shown.width !== expected.width || shown.height !== expected.height) {
      return { wrong: -1, size: `${shown.width}x${shown.height}, not ${expected.width}x${expected.height}` };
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

  test('is ready with the opening screen on a canvas of the native size', async () => {
    const page = await openPage(session);
    assert.deepEqual(await page.$eval('#screen', (canvas) => [canvas.width, canvas.height]), [640, 400]);
    await waitForText(page, 'press any key / F1 for help');
    const cssWidth = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width);
    assert.equal(cssWidth % 640, 0, 'a whole multiple of the native size');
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
