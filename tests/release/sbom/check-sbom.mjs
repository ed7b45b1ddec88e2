// node check-sbom.mjs RELEASE_DIR SBOM_NAME [SCHEMA SCHEMA_SHA256]
//
// The release's bill of materials against the release: each release file
// of SHA256SUMS but the document itself is one package of it, with the same
// SHA-256, and each package with a file name is one of them, of that sum
// and of the file's bytes; every relationship joins elements that the
// document has. With SCHEMA, whose SHA-256 must be SCHEMA_SHA256, also
// valid by SPDX 2.3's JSON schema, by Ajv (npm ci --prefix tests/release/sbom).
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { gunzipSync } from "node:zlib";
import { join } from "node:path";
import process from "node:process";

const [release, sbomName, schemaPath, schemaSha256] = process.argv.slice(2);
if (!sbomName || (schemaPath && !schemaSha256)) {
  console.error("usage: node check-sbom.mjs RELEASE_DIR SBOM_NAME [SCHEMA SCHEMA_SHA256]");
  process.exit(2);
}
const problems = [];
const document = JSON.parse(readFileSync(join(release, sbomName), "utf8"));

const sha256Of = (bytes) => createHash("sha256").update(bytes).digest("hex");

// The schema is kept compressed, as published byte for byte.
const schema = schemaPath && gunzipSync(readFileSync(schemaPath));
if (schema && sha256Of(schema) !== schemaSha256) {
  console.error(`${schemaPath} does not hold the published schema, whose SHA-256 is ${schemaSha256}`);
  process.exit(1);
}
if (schemaPath) {
  const { default: Ajv } = await import("ajv");
  // The schema is draft-07, Ajv's default; strict mode is for schemas
  // written for Ajv, which this one is not.
  const validate = new Ajv({ allErrors: true, strict: false }).compile(
    JSON.parse(schema.toString("utf8")),
  );
  if (!validate(document)) {
    for (const error of validate.errors) problems.push(`not SPDX 2.3: ${error.instancePath} ${error.message}`);
  }
}

const sums = new Map();
for (const line of readFileSync(join(release, "SHA256SUMS"), "utf8").split("\n")) {
  const match = /^([0-9a-f]{64}) {2}(.+)$/.exec(line);
  if (match) sums.set(match[2], match[1]);
  else if (line) problems.push(`SHA256SUMS has a line of another form: ${line}`);
}
sums.delete(sbomName);

const files = new Map();
for (const item of document.packages ?? []) {
  if (!item.packageFileName) continue;
  const sha256 = (item.checksums ?? []).filter((sum) => sum.algorithm === "SHA256").map((sum) => sum.checksumValue);
  if (files.has(item.packageFileName)) problems.push(`${item.packageFileName} is two packages`);
  files.set(item.packageFileName, sha256);
}
for (const [name, sum] of sums) {
  const listed = files.get(name);
  if (!listed) problems.push(`${name}, of SHA256SUMS, is no package`);
  else if (listed.length !== 1 || listed[0] !== sum) problems.push(`${name}: SHA-256 ${listed} here, ${sum} in SHA256SUMS`);
}
for (const [name, listed] of files) {
  if (!sums.has(name)) {
    problems.push(`${name}, a package, is not in SHA256SUMS`);
    continue;
  }
  const actual = sha256Of(readFileSync(join(release, name)));
  if (listed[0] !== actual) problems.push(`${name}: SHA-256 ${listed[0]} here, but the file's is ${actual}`);
}

const ids = new Set([document.SPDXID, ...(document.packages ?? []).map((item) => item.SPDXID)]);
for (const { spdxElementId, relationshipType, relatedSpdxElement } of document.relationships ?? []) {
  for (const id of [spdxElementId, relatedSpdxElement]) {
    if (!ids.has(id)) problems.push(`the relationship ${spdxElementId} ${relationshipType} ${relatedSpdxElement} names no element ${id}`);
  }
}

for (const problem of problems) console.error(problem);
if (problems.length) process.exit(1);
console.log(`${sbomName}: ${files.size} release files, as SHA256SUMS has them${schemaPath ? ", valid SPDX 2.3" : ""}`);
