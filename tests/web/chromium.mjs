// Headless Chromium driven over the DevTools protocol on a pipe (--remote-debugging-pipe):
// no port, no network, no packages beyond node's own. One browser, one page, a fresh profile.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DecodePng } from './png.mjs';

const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--hide-scrollbars', '--remote-debugging-pipe',
];

export class TBrowser {
  // `languages`: what navigator.languages says, as --accept-lang takes it.
  static async launch({ languages = 'de-DE,de', width = 1100, height = 800 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'vellorind-chromium-'));
    const child = spawn(process.env.CHROMIUM ?? '/usr/bin/chromium',
      [...chromiumFlags, `--user-data-dir=${profile}`, `--accept-lang=${languages}`,
       `--lang=${languages.split(',')[0]}`, `--window-size=${width},${height}`, 'about:blank'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new TBrowser(child, profile);
    await browser.attach();
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.errors = []; // what the page's console and the browser's log call errors
    let buffered = '';
    child.stdio[4].on('data', (chunk) => {
      buffered += chunk.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const { resolve, reject } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${message.error.message} ${message.error.data ?? ''}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message.method, message.params);
  }

  command(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  async attach() {
    const { targetInfos } = await this.command('Target.getTargets', {}, undefined);
    const page = targetInfos.find((target) => target.type === 'page');
    ({ sessionId: this.session } =
      await this.command('Target.attachToTarget', { targetId: page.targetId, flatten: true }, undefined));
    this.listeners.push((method, params) => {
      if (method === 'Runtime.consoleAPICalled' && (params.type === 'error' || params.type === 'assert'))
        this.errors.push(params.args.map((arg) => arg.value ?? arg.description).join(' '));
      if (method === 'Runtime.exceptionThrown')
        this.errors.push(params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
      if (method === 'Log.entryAdded' && params.entry.level === 'error')
        this.errors.push(`${params.entry.text} ${params.entry.url ?? ''}`);
    });
    await this.command('Runtime.enable');
    await this.command('Log.enable');
    await this.command('Page.enable');
  }

  // Opens `url` and waits until the page has drawn its first picture.
  async open(url, { pixelRatio = 1 } = {}) {
    await this.command('Emulation.setDeviceMetricsOverride',
      { width: 1100, height: 800, deviceScaleFactor: pixelRatio, mobile: false });
    await this.command('Page.navigate', { url });
    await this.waitFor('Number(document.body?.dataset.passes ?? 0) >= 1');
  }

  async evaluate(expression) {
    const { result, exceptionDetails } =
      await this.command('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }

  async waitFor(expression, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    while (!(await this.evaluate(expression))) {
      if (Date.now() > end) throw new Error(`still not true: ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  async passes() {
    return this.evaluate('Number(document.body.dataset.passes)');
  }

  // Types `text` into the element that `selector` finds, over what it holds, as keys would.
  async typeInto(selector, text) {
    await this.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
      e.focus(); e.select(); })()`);
    await this.command('Input.insertText', { text });
  }

  async press(key) {
    const codes = { Enter: 13 };
    for (const type of ['keyDown', 'keyUp'])
      await this.command('Input.dispatchKeyEvent',
        { type, key, code: key, windowsVirtualKeyCode: codes[key] ?? 0 });
  }

  // A drag along `points` (page pixels) with the mouse's left button or with one finger.
  async drag(points, pointer) {
    if (pointer === 'touch') {
      const touch = (type, [x, y]) => this.command('Input.dispatchTouchEvent',
        { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
      await touch('touchStart', points[0]);
      for (const point of points.slice(1)) await touch('touchMove', point);
      await touch('touchEnd', points.at(-1));
      return;
    }
    const mouse = (type, [x, y], buttons) => this.command('Input.dispatchMouseEvent',
      { type, x, y, button: 'left', buttons, clickCount: 1 });
    await mouse('mouseMoved', points[0], 0);
    await mouse('mousePressed', points[0], 1);
    for (const point of points.slice(1)) await mouse('mouseMoved', point, 1);
    await mouse('mouseReleased', points.at(-1), 0);
  }

  // The canvas's backing store, as RGBA bytes; a PNG carries them over unchanged.
  async canvasPixels(selector = '#plot') {
    const url = await this.evaluate(`document.querySelector(${JSON.stringify(selector)})
      .toDataURL('image/png')`);
    return DecodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'), selector);
  }

  async close() {
    try {
      await this.command('Browser.close', {}, undefined);
    } catch {
      // the pipe may close before the answer comes
    }
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) resolve();
      else this.child.on('exit', resolve);
    });
    rmSync(this.profile, { recursive: true, force: true });
  }
}
