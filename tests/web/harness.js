// What the page tests share: the site served on this machine, Debian's headless Chromium, the
// checks and their tally, and waits on what the page shows (its text cells and canvas).
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const waitMs = 15000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.json': 'application/manifest+json',
                '.png': 'image/png' };

// Serves the site folder on this machine only, on `port` or a free one; `stop` also drops the
// connections a browser keeps open, so that nothing more can be fetched.
function serve(folder, port = 0) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://here').pathname) || 'index.html';
    fs.readFile(path.join(folder, name), (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  server.stop = () => {
    server.close();
    server.closeAllConnections();
  };
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function chromiumOnPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Debian's chromium in CI: no display, no GPU, a small /dev/shm, and no sandbox as root. A
// profile of its own in `folder`, as a learner's browser has (a private window could not
// install the page).
function launch(folder, options) {
  const args = ['--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launchPersistentContext(folder, { executablePath: chromiumOnPath(),
                                                    headless: true, args, ...options });
}

let failures = 0;
function check(condition, what) {
  console.log((condition ? 'ok   ' : 'FAIL ') + what);
  if (!condition) failures++;
}

const screenText = (page) => page.evaluate(() => Module.hdyScreenText());
const screenState = (page) => page.evaluate(() => Module.hdyScreen());

// The text screen is shown and holds `text` (its cells stay as they were under a graphics screen).
async function waitForText(page, text) {
  await page.waitForFunction((t) => window.Module && Module.hdyScreenText && !Module.hdyScreen().graphics &&
                                    Module.hdyScreenText().join('\n').includes(t),
                             text, { timeout: waitMs });
}

async function waitForGraphics(page, graphics) {
  await page.waitForFunction((g) => Module.hdyScreen().graphics === g, graphics,
                             { timeout: waitMs });
}

const ink = (page) => page.evaluate(() => window.testInk());

async function waitForInk(page, least) {
  await page.waitForFunction((n) => window.testInk() >= n, least, { timeout: waitMs });
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.press(key);
}

const menuRow = { Letters: 5, Words: 6, Textfile: 7 };
const menuColumn = 34;

// The attribute of an entry's cell on the main menu: the bar's differs from the others'.
async function highlighted(page, entry) {
  return page.evaluate(([c, r]) => Module.hdyAttribute(c, r), [menuColumn, menuRow[entry]]);
}

async function waitForBar(page, entry, bar) {
  await page.waitForFunction(([c, r, a]) => Module.hdyAttribute(c, r) === a,
                             [menuColumn, menuRow[entry], bar], { timeout: waitMs });
}

// From the main menu: Setup, its adapter item set to VGA.
async function chooseVgaInSetup(page) {
  await press(page, 's');
  await waitForText(page, 'S E T U P');
  for (let i = 0; i < 10; i++) await press(page, 'ArrowDown');
  await press(page, 'Enter', 'v');
  await waitForText(page, 'VGA');
}

// Leaves Setup, answering its question with `answer` (y or n), back to the main menu.
async function leaveSetup(page, answer) {
  await press(page, 'Escape');
  await waitForText(page, 'Save new configuration file (Y/N)?');
  await press(page, answer);
  await waitForText(page, '**  Handory  **');
}

// Put in the page before its own scripts. Whether a key was kept from the browser is read once
// its handling is over; the ink is the canvas's pixels that are not black, as the learner sees.
function testHelpers() {
  window.testPrevented = {};
  window.addEventListener('keydown', (e) => {
    setTimeout(() => { window.testPrevented[e.code] = e.defaultPrevented; });
  });
  window.testInk = () => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] || data[i + 1] || data[i + 2]) count++;
    return count;
  };
}

// Runs the steps in order on one page, which is opened with `options` on the served site: a
// step that throws ends the run with a screenshot and the screen's text. Exits with the tally.
async function run(site, screens, options, steps) {
  fs.mkdirSync(screens, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'handory-browser-'));
  const context = await launch(profile, options);
  const page = await context.newPage();
  const errors = [];
  page.server = await serve(site);
  page.siteUrl = `http://127.0.0.1:${page.server.address().port}/`;
  page.shoot = (name) => page.screenshot({ path: path.join(screens, name + '.png') });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(testHelpers);
  let current = '';
  try {
    for (const step of steps) {
      current = step.name;
      await step(page);
    }
  } catch (error) {
    console.log(`FAIL in ${current}: ${error.message.split('\n')[0]}`);
    await page.shoot('failed');
    console.log((await screenText(page).catch(() => [])).join('\n'));
    failures++;
  } finally {
    await context.close();
    page.server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  console.log(`screenshots in ${screens}`);
  process.exit(failures === 0 ? 0 : 1);
}

module.exports = { waitMs, serve, launch, check, screenText, screenState, waitForText, waitForGraphics, ink,
                   waitForInk, press, highlighted, waitForBar, chooseVgaInSetup, leaveSetup, run };
