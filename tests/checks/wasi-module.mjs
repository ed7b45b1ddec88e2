// node wasi-module.mjs MODULE.wasm
//
// Passes when the module built on the project's runtime asks its host for
// fd_write, fd_close and proc_exit of WASI preview 1 and nothing else,
// carries no name section, and stays under 2 KiB.
import { readFile } from 'node:fs/promises';
// process is the global: importing from node:process reads stdout's
// getter, which makes a standard output shared with ctest non-blocking.

const bytes = await readFile(process.argv[2]);
const compiled = await WebAssembly.compile(bytes);
const imports = WebAssembly.Module.imports(compiled).map(({ module, name, kind }) => `${module}.${name} (${kind})`);
const expected = [
    'wasi_snapshot_preview1.fd_close (function)',
    'wasi_snapshot_preview1.fd_write (function)',
    'wasi_snapshot_preview1.proc_exit (function)',
];
const problems = [];
if (imports.sort().join() !== expected.join())
    problems.push(`imports ${imports.join(', ') || 'nothing'}, not just ${expected.join(', ')}`);
if (WebAssembly.Module.customSections(compiled, 'name').length > 0)
    problems.push('has a name section');
if (bytes.length >= 2048)
    problems.push(`is ${bytes.length} bytes, not under 2048`);
for (const problem of problems)
    console.error(`${process.argv[2]} ${problem}`);
process.exit(problems.length > 0 ? 1 : 0);
