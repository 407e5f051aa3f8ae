// The Handory page in headless Chromium, driven as a learner would: the title screen, the menu
// moved by keyboard, Help, Letters, Quiz, Words, the Dictionary, a text file of one's own,
// Setup saved, Exit, and a fresh start that finds the configuration kept.
// Usage: node page_test.js <site folder> <folder for screenshots>
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const [site, screens] = process.argv.slice(2);
const waitMs = 15000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm' };

// Serves the site folder on a free port of this machine only.
function serve(folder) {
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
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromiumOnPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Debian's chromium in CI: no display, no GPU, a small /dev/shm, and no sandbox as root.
function launchOptions() {
  const args = ['--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return { executablePath: chromiumOnPath(), headless: true, args };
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

async function shoot(page, name) {
  await page.screenshot({ path: path.join(screens, name + '.png') });
}

const menuRow = { Letters: 5, Words: 6 };
const menuColumn = 34;

async function highlighted(page, entry) {
  return page.evaluate(([c, r]) => Module.hdyAttribute(c, r), [menuColumn, menuRow[entry]]);
}

async function titleScreen(page) {
  const started = Date.now();
  await page.goto(page.siteUrl);
  await waitForText(page, 'Configuration file not found');
  console.log(`info first screen ${Date.now() - started} ms after the page was asked for`);
  await press(page, 'Space');
  await waitForText(page, '**  Handory  **');
  const rows = await screenText(page);
  check(rows[5].includes('Letters') && rows[12].includes('Exit'), 'the title screen shows the menu');
  await shoot(page, 'title');
}

async function menuMoves(page) {
  const bar = await highlighted(page, 'Letters');
  const plain = await highlighted(page, 'Words');
  check(bar !== plain, 'the bar starts on Letters');
  await press(page, 'ArrowDown');
  await page.waitForFunction(([c, r, a]) => Module.hdyAttribute(c, r) === a,
                             [menuColumn, menuRow.Words, bar], { timeout: waitMs });
  check(await highlighted(page, 'Letters') === plain, 'Down moves the bar to Words');
  await press(page, 'ArrowUp');
  await page.waitForFunction(([c, r, a]) => Module.hdyAttribute(c, r) === a,
                             [menuColumn, menuRow.Letters, bar], { timeout: waitMs });
  check(true, 'Up moves it back');
}

async function help(page) {
  await press(page, 'F1');
  await waitForText(page, 'Press a key, see the sign for that letter.');
  await press(page, 'Space');
  await waitForText(page, 'View help file. (You are here).');
  await press(page, 'Space');
  await waitForText(page, '**  Handory  **');
  const prevented = await page.evaluate(() => window.testPrevented);
  check(['F1', 'ArrowDown', 'ArrowUp', 'Space'].every((code) => prevented[code]),
        'F1, the arrows and Space are kept from the browser');
}

async function letters(page) {
  await press(page, 'Enter');
  await waitForGraphics(page, true);
  const before = await ink(page);
  await press(page, 'b');
  await waitForInk(page, before + 100);
  check(true, `Letters draws the sign for B (${await ink(page) - before} more pixels)`);
  await shoot(page, 'letters');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function quiz(page) {
  await press(page, 'q');
  await waitForGraphics(page, true);
  for (let tries = 0; tries < 10 && (await screenState(page)).bells === 0; tries++) {
    await press(page, 'a');
    await page.waitForTimeout(200);
  }
  check((await screenState(page)).bells > 0, 'a wrong answer in Quiz rings the bell');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function words(page) {
  await press(page, 'w');
  await waitForGraphics(page, true);
  const before = await ink(page);
  await page.keyboard.type('hi');
  await press(page, 'Enter');
  await waitForInk(page, before + 100);
  await page.waitForFunction((n) => window.testInk() <= n, before, { timeout: waitMs });
  check(true, 'Words spells what was typed and asks again');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function dictionary(page) {
  await press(page, 'd');
  await waitForText(page, 'Handory Sign Dictionary');
  await press(page, 'Enter');
  await waitForGraphics(page, true);
  await waitForInk(page, 1);
  check(true, 'the Dictionary opens the page of its first word');
  await press(page, 'Escape');
  await waitForText(page, 'Handory Sign Dictionary');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function ownTextFile(page) {
  await page.setInputFiles('#text-file', { name: 'mine.txt', mimeType: 'text/plain',
                                           buffer: Buffer.from('ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n') });
  await page.waitForFunction(() => document.getElementById('file-status').textContent !== '',
                             null, { timeout: waitMs });
  const status = await page.textContent('#file-status');
  check(status.includes('ready as HDY.TXT'), `the picked file is written as HDY.TXT ("${status}")`);
  await page.focus('#screen');
  await press(page, 't');
  await waitForGraphics(page, true);
  await waitForInk(page, 100);
  check(true, 'Textfile spells it');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function setupToVga(page) {
  await press(page, 's');
  await waitForText(page, 'S E T U P');
  for (let i = 0; i < 10; i++) await press(page, 'ArrowDown');
  await press(page, 'Enter', 'v');
  await waitForText(page, 'VGA');
  await shoot(page, 'setup');
  await press(page, 'Escape');
  await waitForText(page, 'Save new configuration file (Y/N)?');
  await press(page, 'y');
  await waitForText(page, '**  Handory  **');
  const kept = await page.evaluate(() => (localStorage.getItem('handory/HDY.CFG') || '').length);
  check(kept === 41, `Setup's answer Y keeps the 41-byte HDY.CFG in the browser (${kept} bytes)`);
}

async function exitAndStartAgain(page) {
  await press(page, 'e');
  await page.waitForSelector('#ended:not([hidden])', { timeout: waitMs });
  check((await page.textContent('#ended h1')) === 'Handory has ended', 'Exit shows "Handory has ended"');
  check((await screenState(page)).status === 0, 'with status 0');
  await shoot(page, 'ended');
  await page.click('#start-again');
  await waitForText(page, '**  Handory  **');
  check(!(await screenText(page)).join('\n').includes('Configuration file not found'),
        'starting again finds the configuration kept');
}

async function keptConfigurationInForce(page) {
  await press(page, 's');
  await waitForText(page, 'S E T U P');
  check((await screenText(page))[15].includes('VGA'), 'Setup shows the adapter saved before');
  await press(page, 'Escape');
  await waitForText(page, 'Save new configuration file (Y/N)?');
  await press(page, 'n');
  await waitForText(page, '**  Handory  **');
  await press(page, 'l');
  await waitForGraphics(page, true);
  const state = await screenState(page);
  check(state.width === 640 && state.height === 480, `Letters now runs in VGA's 640x480 (${state.width}x${state.height})`);
  const before = await ink(page);
  await press(page, 'a');
  await waitForInk(page, before + 100);
  await shoot(page, 'letters-vga');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

// Waiting for a key, the program sleeps in the browser: a program that polled would be woken
// hundreds of times a second.
async function idle(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const sleepsBefore = (await screenState(page)).sleeps;
  const busyBefore = await busy();
  const started = Date.now();
  await page.waitForTimeout(2000);
  const seconds = (Date.now() - started) / 1000;
  const cpu = (await busy() - busyBefore) / seconds;
  const wakes = (await screenState(page)).sleeps - sleepsBefore;
  console.log(`info waiting on the menu: ${wakes} wake-ups, main thread busy ${(cpu * 100).toFixed(2)}%`);
  check(wakes < 20, 'waiting for a key does not poll');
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

async function main() {
  fs.mkdirSync(screens, { recursive: true });
  const server = await serve(site);
  const browser = await chromium.launch(launchOptions());
  const errors = [];
  const page = await browser.newPage({ viewport: { width: 1024, height: 800 } });
  let current = '';
  try {
    page.siteUrl = `http://127.0.0.1:${server.address().port}/`;
    page.on('pageerror', (error) => errors.push(error.message));
    await page.addInitScript(testHelpers);
    for (const step of [titleScreen, menuMoves, help, letters, quiz, words, dictionary, ownTextFile,
                        setupToVga, idle, exitAndStartAgain, keptConfigurationInForce]) {
      current = step.name;
      await step(page);
    }
  } catch (error) {
    console.log(`FAIL in ${current}: ${error.message.split('\n')[0]}`);
    await shoot(page, 'failed');
    console.log((await screenText(page)).join('\n'));
    failures++;
  } finally {
    await browser.close();
    server.close();
  }
  check(errors.length === 0, 'no errors on the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  console.log(`screenshots in ${screens}`);
  process.exit(failures === 0 ? 0 : 1);
}

main();
