// Runs a WASI module as a command under node's WASI:
//   node --no-warnings wasi-run.mjs MODULE.wasm [ARG...]
// The module gets the arguments and the environment, and the standard
// streams as they are; its exit status becomes node's. Nothing else is
// written anywhere.
//
// process is the global, not an import of node:process: importing names
// from it reads every property, stdout's getter too, and that getter makes
// descriptor 1 non-blocking, so a module's write into a full pipe would
// fail rather than wait.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [module, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [module, ...args], env: process.env, returnOnExit: true });
// node 18 has no getImportObject(); its WASI's imports go under this name.
const imports = wasi.getImportObject?.() ?? { wasi_snapshot_preview1: wasi.wasiImport };
const instance = await WebAssembly.instantiate(await WebAssembly.compile(await readFile(module)), imports);
process.exit(wasi.start(instance));
