// The browser build's figures, in Debian's Chromium headless on 127.0.0.1:
//   load to first frame (navigation start to the first frame on the canvas), key to next frame
//   (the key event to the frame it changed), and the module's size gzipped; beside them the
//   terminal build's start-up to its first frame, when a native build is named.
//   node bench/web_bench.mjs [NATIVE_VORLAY]
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { SITE_DIR, openPage, startBrowser } from '../tests/web/browser.mjs';

const LOADS = 20;
const KEYS = 300;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];
const ms = (value) => `${value.toFixed(2)} ms`;

async function loadTimes(session) {
  const times = [];
  for (let i = 0; i < LOADS; i += 1) {
    const page = await openPage(session);
    times.push(await page.evaluate(() => window.vorlay.timings.firstFrameMs));
    await page.close();
  }
  return times;
}

// Characters typed over the screen: each changes a cell, so each frame is drawn anew.
async function keyTimes(session) {
  const page = await openPage(session);
  await page.keyboard.press('Space');
  await page.keyboard.press('Escape');
  for (let i = 0; i < KEYS; i += 1) await page.keyboard.press(String.fromCharCode(65 + (i % 26)));
  await page.waitForFunction((count) => window.vorlay.timings.keyToFrameMs.length >= count, {}, KEYS + 2);
  const times = await page.evaluate(() => window.vorlay.timings.keyToFrameMs);
  await page.close();
  return times.slice(2);
}

function gzippedSize(files) {
  return files.reduce((total, name) => total + gzipSync(readFileSync(join(SITE_DIR, name)), { level: 9 }).length, 0);
}

// The native editor on a pseudo-terminal of 80x25 (script(1)), until the opening screen's text.
function terminalStartup(vorlay) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const child = spawn('script', ['-qfc', `stty cols 80 rows 25; exec ${vorlay}`, '/dev/null'],
      { env: { ...process.env, TERM: 'xterm-256color' }, cwd: join(vorlay, '..') });
    let output = '';
    child.stdout.on('data', (chunk) => {
      output += chunk.toString('latin1');
      if (!output.includes('press any key')) return;
      resolve(Number(process.hrtime.bigint() - started) / 1e6);
      child.kill('SIGTERM');
    });
    child.on('error', reject);
    setTimeout(() => reject(new Error('the terminal build never drew its opening screen')), 10_000);
  });
}

const session = await startBrowser();
try {
  const loads = await loadTimes(session);
  const keys = await keyTimes(session);
  const module = ['vorlay.js', 'vorlay.wasm'];
  const page = readdirSync(SITE_DIR).filter((name) => !module.includes(name));
  console.log('== browser build (Chromium headless, 127.0.0.1)');
  console.log(`load to first frame   median ${ms(median(loads))}, worst ${ms(Math.max(...loads))} of ${LOADS} loads`);
  console.log(`key to next frame     median ${ms(median(keys))}, 95th percentile ${ms(percentile(keys, 0.95))} of ${keys.length} keys`);
  console.log(`module gzipped        ${gzippedSize(module)} bytes (vorlay.js and vorlay.wasm); the page's own files ${gzippedSize(page)} bytes`);
} finally {
  await session.close();
}
const native = process.argv[2];
if (native) {
  const runs = [];
  for (let i = 0; i < 10; i += 1) runs.push(await terminalStartup(native));
  console.log(`== terminal build: start-up to the opening screen median ${ms(median(runs))} of ${runs.length} starts`);
}
