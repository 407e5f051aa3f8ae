// The Handory page offline: the first visit keeps every file of the page in the browser; with the
// network off (the browser offline, the server gone) a reload starts the program, Letters draws,
// and a Setup change is saved and kept over another offline reload. A new build takes over on
// the next visit and its old cache goes. The manifest names what installing the page needs.
// Usage: node offline_test.js <site folder> <folder for screenshots>
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, check, screenText, screenState, waitForText, waitForGraphics, ink, waitForInk,
        press, chooseVgaInSetup, leaveSetup, run, waitMs } = require('./harness');

const [site, screens] = process.argv.slice(2);

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function firstVisit(page) {
  await page.goto(page.siteUrl);
  await waitForText(page, 'Configuration file not found');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                             { timeout: waitMs });
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
  });
  const files = fs.readdirSync(site).filter((name) => name !== 'service_worker.js');
  const missing = files.filter((name) => !kept.includes(name));
  check(missing.length === 0, 'the first visit keeps every file of the page' +
        (missing.length ? ` (not ${missing.join(', ')})` : ''));
}

// Offline, and the server gone too: whatever comes now comes from the browser's cache.
async function offlineReload(page) {
  await page.context().setOffline(true);
  page.server.stop();
  await page.reload();
  await waitForText(page, 'Configuration file not found');
  await press(page, 'Space');
  await waitForText(page, '**  Handory  **');
  check(await page.evaluate(() => !navigator.onLine), 'offline, a reload shows the menu');
}

async function lettersOffline(page) {
  await press(page, 'l');
  await waitForGraphics(page, true);
  const before = await ink(page);
  await press(page, 'b');
  await waitForInk(page, before + 100);
  check(true, 'Letters draws the sign for B');
  await page.shoot('offline-letters');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function setupToVga(page) {
  await chooseVgaInSetup(page);
  await leaveSetup(page, 'y');
}

async function keptOverOfflineReload(page) {
  await page.reload();
  await waitForText(page, '**  Handory  **');
  check(!(await screenText(page)).join('\n').includes('Configuration file not found'),
        'another offline reload finds the configuration saved offline');
  await press(page, 'l');
  await waitForGraphics(page, true);
  const state = await screenState(page);
  check(state.width === 640, `the adapter chosen in Setup is in force (${state.width}x${state.height})`);
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

// The next build: its service worker names another cache, which takes over, and the old goes.
async function newBuild(page) {
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'handory-next-'));
  for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(next, name));
  const worker = path.join(next, 'service_worker.js');
  const old = (await cacheNames(page))[0];
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(old, 'handory-next'));
  page.server = await serve(next, new URL(page.siteUrl).port);
  await page.context().setOffline(false);
  await page.reload();
  await waitForText(page, '**  Handory  **');
  await page.waitForFunction(async () => (await caches.keys()).join() === 'handory-next', null,
                             { timeout: waitMs, polling: 200 });
  check(true, `a new build's cache takes over and the old one (${old}) is deleted`);
  fs.rmSync(next, { recursive: true });
}

function pngSize(file) {
  const bytes = fs.readFileSync(file);
  const signature = bytes.subarray(1, 4).toString() === 'PNG';
  return signature ? `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}` : 'not a PNG';
}

async function manifest() {
  const text = fs.readFileSync(path.join(site, 'manifest.json'), 'utf8');
  let m = null;
  try {
    m = JSON.parse(text);
  } catch (error) {
    check(false, `manifest.json is JSON (${error.message})`);
    return;
  }
  const fields = ['name', 'short_name', 'start_url', 'display', 'theme_color', 'background_color'];
  check(fields.every((f) => typeof m[f] === 'string' && m[f] !== ''), `the manifest names ${fields.join(', ')}`);
  check(m.display === 'standalone', 'the page installs as an app of its own');
  check(/^#[0-9A-Fa-f]{6}$/.test(m.theme_color), `its theme colour is a colour (${m.theme_color})`);
  const sizes = (m.icons || []).map((icon) => icon.sizes);
  check(sizes.includes('192x192') && sizes.includes('512x512'), 'it has icons of 192 and 512 pixels');
  for (const icon of m.icons || []) {
    const file = path.join(site, icon.src);
    const size = fs.existsSync(file) ? pngSize(file) : 'missing';
    check(size === icon.sizes, `${icon.src} is a ${icon.sizes} PNG (${size})`);
  }
}

// What the browser itself says: the manifest it read, and whether it would offer to install.
async function installable(page) {
  const session = await page.context().newCDPSession(page);
  const read = await session.send('Page.getAppManifest');
  check(read.url.endsWith('/manifest.json') && read.errors.length === 0,
        'the browser reads the manifest the page links without errors');
  const { installabilityErrors: errors } = await session.send('Page.getInstallabilityErrors');
  check(errors.length === 0, 'the browser can install the page' +
        (errors.length ? ` (not: ${errors.map((e) => e.errorId).join(', ')})` : ''));
  await manifest();
}

run(site, screens, { viewport: { width: 1024, height: 800 } },
    [firstVisit, installable, offlineReload, lettersOffline, setupToVga,
     keptOverOfflineReload, newBuild]);
