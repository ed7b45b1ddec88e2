// Runs a WASI module as a command under node's WASI:
//   node --no-warnings wasi-run.mjs MODULE.wasm [ARG...]
// The module gets the arguments and the environment, and the standard
// streams as they are; its exit status becomes node's. Nothing else is
// written anywhere.
import { readFile } from 'node:fs/promises';
import { argv, env, exit } from 'node:process';
import { WASI } from 'node:wasi';

const [module, ...args] = argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [module, ...args], env, returnOnExit: true });
// node 18 has no getImportObject(); its WASI's imports go under this name.
const imports = wasi.getImportObject?.() ?? { wasi_snapshot_preview1: wasi.wasiImport };
const instance = await WebAssembly.instantiate(await WebAssembly.compile(await readFile(module)), imports);
exit(wasi.start(instance));
