#!/usr/bin/env python3
"""Where a module's bytes go: each section raw and gzipped, the code by part of the program
(our layers by namespace, libc++, the C library), and the biggest functions. It reads the
function names, so give it a module linked with --profiling-funcs: the web build's
build/wasm/vorlay_page_calls.wasm is linked as the page's module is, without Asyncify.

  scripts/wasm-sizes.py MODULE.wasm [HOW_MANY_FUNCTIONS]
"""
import collections
import gzip
import importlib.util
import pathlib
import re
import sys

_reader = importlib.util.spec_from_file_location('asyncify_only', pathlib.Path(__file__).with_name('asyncify-only.py'))
asyncify_only = importlib.util.module_from_spec(_reader)
_reader.loader.exec_module(asyncify_only)

SECTIONS = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory', 6: 'global',
            7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data'}


def packed(data):
    return len(gzip.compress(bytes(data), 9))


def part_of(name):
    layer = re.match(r'(?:\w+ )?vorlay::(fonts|formats|web)::', name)
    if layer:
        return 'vorlay::' + layer.group(1)
    if name.startswith('vorlay') or name == 'main':
        return 'vorlay (the rest)'
    if 'std::__2::' in name:
        return 'libc++'
    if '__cxxabiv1' in name:
        return 'libc++abi'
    return 'C library and runtime'


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    data = pathlib.Path(sys.argv[1]).read_bytes()
    at = 8
    while at < len(data):
        section = data[at]
        size, at = asyncify_only.unsigned(data, at + 1)
        print(f'{SECTIONS.get(section, section):>10} {size:8d} bytes, {packed(data[at:at + size]):7d} gzipped')
        at += size
    module = asyncify_only.Module(data)
    first = len(module.imported_types)
    functions = [(module.names.get(first + i, f'function {first + i}'), body) for i, body in enumerate(module.bodies)]
    parts = collections.defaultdict(list)
    for name, body in functions:
        parts[part_of(name)].append(body)
    print()
    for part, bodies in sorted(parts.items(), key=lambda item: -sum(map(len, item[1]))):
        print(f'{sum(map(len, bodies)):8d} bytes, {packed(b"".join(bodies)):7d} gzipped, {len(bodies):4d} functions  {part}')
    print()
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    for name, body in sorted(functions, key=lambda item: -len(item[1]))[:count]:
        print(f'{len(body):8d} {packed(body):7d}  {name[:140]}')


if __name__ == '__main__':
    main()
