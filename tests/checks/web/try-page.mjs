// node try-page.mjs CHROMIUM FOLDER
//
// Opens the page of FOLDER in CHROMIUM alone, headless, with no driver and
// so no setup step, as the release tries its file: passes when the page
// shows the 29 bytes and exit status 0. --dump-dom prints the page once its
// load is over and the virtual time is spent, which waits for the page's
// fetches and its run of the module.
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { asRoot, expected, quiet, serve } from './browser.mjs';

const [chromium, folder] = process.argv.slice(2);
const { url, stop } = await serve(folder);
const profile = await mkdtemp(join(tmpdir(), 'count-web-'));
const args = [...quiet, '--headless', `--user-data-dir=${profile}`, '--virtual-time-budget=10000', '--dump-dom', url];
let dump;
let failure;
try {
    // As root Chromium starts only without its sandbox.
    ({ stdout: dump } = await promisify(execFile)(chromium, asRoot ? ['--no-sandbox', ...args] : args, { timeout: 30000 }));
} catch (error) {
    failure = error.killed ? `Chromium printed no page of ${folder} within 30 s` : error.message;
} finally {
    stop();
    await rm(profile, { recursive: true, force: true });
}
if (failure) {
    console.error(failure);
    process.exit(1);
}
const output = dump.match(/<pre id="output">([^<]*)<\/pre>/)?.[1];
const status = dump.match(/<p id="status"[^>]*>([^<]*)<\/p>/)?.[1];
if (status === undefined) {
    console.error(`Chromium printed the page of ${folder} without its status paragraph`);
    process.exit(1);
}
if (output !== expected || status !== 'Exit status: 0') {
    console.error(`the page of ${folder} shows ${JSON.stringify(output)} and "${status}", not the 29 bytes and "Exit status: 0"`);
    process.exit(1);
}
