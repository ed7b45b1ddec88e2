// node run-dosbox-x.mjs CPU WORK
//
// Runs WORK/c/RUN.BAT under DOSBox-X (the npm package emulators, DOSBox-X
// compiled to WebAssembly) with cputype=CPU, with WORK/c as drive C: and,
// where there is one, the floppy image WORK/B.IMG as drive B:. Copies the
// files of C: and the image back into WORK when the batch has finished.
//
// This build of DOSBox-X now and then crashes by itself as a program
// closes a file. Each attempt runs in a child process of its own; a crash
// is not a result, so a crashed attempt is made again from the same files,
// and said so, within the bound on the whole run.
import { fork } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, cpSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
// process is the global: importing from node:process reads stdout's
// getter, which makes a standard output shared with ctest non-blocking.

const bound = 180_000;  // milliseconds, for all attempts together
const attempt_bound = 60_000;  // a program that never ends is a failure, not a crash
const polling = 100;

// The batch writes DONE.TXT last; it starts as a placeholder of another size,
// since the emulator's file reading never answers for a file that is not there.
const marker = 'DONE.TXT';
const placeholder = 'waiting for RUN.BAT';

async function attempt(cpu, from, to) {
    const require = createRequire(import.meta.url);
    const library = require.resolve('emulators/dist/emulators.js');
    require(library);
    const emulators = globalThis.emulators;
    emulators.pathPrefix = dirname(library) + '/';

    const floppy = readdirSync(from).includes('B.IMG');
    const dosboxConf = ['[cpu]', `cputype=${cpu}`, 'core=normal', '[autoexec]', 'mount c .', 'c:',
                        ...(floppy ? ['imgmount b B.IMG -t floppy'] : []), 'RUN.BAT'].join('\n');
    // The emulator reads a file's whole underlying buffer, so each gets its own.
    const entry = (path, bytes) => ({ path, contents: new Uint8Array(bytes) });
    const files = readdirSync(join(from, 'c')).map(name => entry(name, readFileSync(join(from, 'c', name))));
    files.push(entry(marker, Buffer.from(placeholder)));
    if (floppy)
        files.push(entry('B.IMG', readFileSync(join(from, 'B.IMG'))));

    const ci = await emulators.dosboxXNode([{ dosboxConf, jsdosConf: { version: '8' } }, ...files]);
    for (;;) {
        const root = (await ci.fsTree()).nodes;
        const done = root.find(node => node.name === marker);
        if (done && done.size !== placeholder.length) {
            for (const node of root.filter(node => node.nodes === null)) {
                const target = node.name === 'B.IMG' ? join(to, 'B.IMG') : join(to, 'c', node.name);
                writeFileSync(target, await ci.fsReadFile(node.name));
            }
            break;
        }
        await new Promise(resolve => setTimeout(resolve, polling));
    }
    await ci.exit();
}

function run_child(cpu, work, out, left) {
    return new Promise(resolve => {
        // The emulator's own notes go to the child's standard streams, which
        // only a failure shows; 'close' comes once they are all read.
        const child = fork(new URL(import.meta.url), ['--attempt', cpu, work, out],
                           { stdio: ['ignore', 'pipe', 'pipe', 'ipc'], timeout: Math.min(left, attempt_bound) });
        let log = '';
        child.stdout.on('data', chunk => { log += chunk; });
        child.stderr.on('data', chunk => { log += chunk; });
        child.on('close', (code, signal) => resolve({ code, signal, log }));
    });
}

if (process.argv[2] === '--attempt') {
    const [cpu, from, to] = process.argv.slice(3);
    attempt(cpu, from, to).then(() => process.exit(0), error => { console.error(error); process.exit(3); });
} else {
    const [cpu, work] = process.argv.slice(2);
    const deadline = Date.now() + bound;
    for (let number = 1;; ++number) {
        const out = mkdtempSync(join(tmpdir(), 'dosbox-x-'));
        cpSync(join(work, 'c'), join(out, 'c'), { recursive: true });
        const { code, signal, log } = await run_child(cpu, work, out, deadline - Date.now());
        if (code === 0) {
            cpSync(out, work, { recursive: true });
            rmSync(out, { recursive: true });
            break;
        }
        rmSync(out, { recursive: true });
        const crashed = /RuntimeError/.test(log);
        if (!crashed || Date.now() >= deadline) {
            // Without the lines of the emulator's own minified source.
            const shown = log.split('\n').filter(line => line.length < 500).slice(-40).join('\n');
            console.error(`DOSBox-X failed (attempt ${number}, ${signal ?? 'status ' + code}):\n${shown}`);
            process.exit(1);
        }
        console.log(`DOSBox-X crashed by itself on attempt ${number}; trying again`);
    }
}
