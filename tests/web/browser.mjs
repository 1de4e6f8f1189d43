// Debian's Chromium, headless, driven by puppeteer-core, on the browser build's site served
// from 127.0.0.1: what the page's tests and the web benchmarks share. This machine's network
// is closed, so Chromium is asked to reach for nothing outside the page.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from '../../scripts/serve-web.mjs';

export const SITE_DIR = process.env.VORLAY_SITE_DIR ?? new URL('../../build/web', import.meta.url).pathname;

// $CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch { /* not here */ }
  }
  throw new Error('chromium is not on PATH (install Debian\'s chromium, or set CHROMIUM)');
}

// A served site and a browser with a profile of its own; close() ends both.
export async function startBrowser() {
  const server = await serveSite(SITE_DIR);
  const profile = mkdtempSync(join(tmpdir(), 'vorlay-chromium-'));
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', `--user-data-dir=${profile}`];
  // Chromium's sandbox will not start as root; users are not root, so only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page opened and drawn, in a browser context of its own (so no files kept by another
// page's visit) unless `context` names one: resolves once <html> says data-ready="1".
// `query` is the address's, "?classic" say.
export async function openPage(session, { viewport = { width: 800, height: 560 }, beforeLoad, query = '', context } = {}) {
  const page = await (context ?? await session.browser.createBrowserContext()).newPage();
  await page.setViewport(viewport);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(session.url + query);
  await page.waitForSelector('html[data-ready="1"]', { timeout: 10_000 });
  return page;
}
