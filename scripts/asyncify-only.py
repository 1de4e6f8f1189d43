#!/usr/bin/env python3
"""The functions Asyncify must instrument in the page's module: those that can be on the
stack while the page waits for its next event, i.e. every function from which a call chain
reaches the waiting import. Calls through the function table are followed to every function
of the table with the call's type (WebAssembly checks that type at the call, so no other
function can be reached), so the list is complete; it is sound for the module it is read
from, which must be linked exactly as the shipped one, names kept (--profiling-funcs) and
nothing instrumented. Everything else (the formats, the fonts, the library) stays as it
is, instead of every function that calls through a pointer.

  scripts/asyncify-only.py MODULE.wasm IMPORT_NAME > LIST    (one name a line, for -sASYNCIFY_ONLY=@LIST)
"""
import collections
import sys


def unsigned(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def skip_limits(data, at):
    flags, at = unsigned(data, at)
    at = unsigned(data, at)[1]
    return unsigned(data, at)[1] if flags & 1 else at


def skip_signed(data, at):
    while data[at] & 0x80:
        at += 1
    return at + 1


class Module:
    """The parts of a module that say who calls whom: types, imports, the function table,
    the code and the names."""

    def __init__(self, data):
        self.types = []            # (params, results) as bytes
        self.imported_types = []   # the type of each imported function, in index order
        self.defined_types = []
        self.table = []            # function indices of the table's elements
        self.bodies = []
        self.names = {}
        at = 8
        while at < len(data):
            section = data[at]
            size, at = unsigned(data, at + 1)
            reader = getattr(self, f'read_section_{section}', None)
            if reader:
                reader(data, at, at + size)
            at += size

    def read_section_1(self, data, at, end):
        count, at = unsigned(data, at)
        for _ in range(count):
            params, at = unsigned(data, at + 1)  # after the 0x60 of a function type
            kinds = data[at:at + params]
            at += params
            results, at = unsigned(data, at)
            self.types.append((bytes(kinds), bytes(data[at:at + results])))
            at += results

    def read_section_2(self, data, at, end):
        count, at = unsigned(data, at)
        for _ in range(count):
            for _ in range(2):  # module and field names
                length, at = unsigned(data, at)
                at += length
            kind = data[at]
            at += 1
            if kind == 0:
                index, at = unsigned(data, at)
                self.imported_types.append(index)
            elif kind == 1:  # a table: element type, limits
                at = skip_limits(data, at + 1)
            elif kind == 2:  # a memory: limits
                at = skip_limits(data, at)
            elif kind == 3:  # a global: value type, mutability
                at += 2

    def read_section_3(self, data, at, end):
        count, at = unsigned(data, at)
        for _ in range(count):
            index, at = unsigned(data, at)
            self.defined_types.append(index)

    def read_section_9(self, data, at, end):
        count, at = unsigned(data, at)
        for _ in range(count):
            flags, at = unsigned(data, at)
            if flags != 0 or data[at] != 0x41:
                sys.exit('asyncify-only: only active element segments at a constant offset are read')
            at = skip_signed(data, at + 1) + 1  # i32.const OFFSET end
            elements, at = unsigned(data, at)
            for _ in range(elements):
                index, at = unsigned(data, at)
                self.table.append(index)

    def read_section_10(self, data, at, end):
        count, at = unsigned(data, at)
        for _ in range(count):
            size, at = unsigned(data, at)
            self.bodies.append(data[at:at + size])
            at += size

    def read_section_0(self, data, at, end):
        length, at = unsigned(data, at)
        if data[at:at + length] != b'name':
            return
        at += length
        while at < end:
            kind = data[at]
            size, at = unsigned(data, at + 1)
            if kind == 1:  # function names
                count, here = unsigned(data, at)
                for _ in range(count):
                    index, here = unsigned(data, here)
                    length, here = unsigned(data, here)
                    self.names[index] = data[here:here + length].decode('utf-8', 'replace')
                    here += length
            at += size

    def type_of(self, function):
        imported = len(self.imported_types)
        return self.imported_types[function] if function < imported else self.defined_types[function - imported]


# Immediates of the instructions that have them, as a function reading past them.
def _memarg(data, at):
    return unsigned(data, unsigned(data, at)[1])[1]


def _block_type(data, at):
    return at + 1 if data[at] == 0x40 or data[at] >= 0x6F else skip_signed(data, at)


def _branch_table(data, at):
    count, at = unsigned(data, at)
    for _ in range(count + 1):
        at = unsigned(data, at)[1]
    return at


def _index(data, at):
    return unsigned(data, at)[1]


_MISC = {8: 2, 9: 1, 10: 2, 11: 1, 12: 2, 13: 1, 14: 2, 15: 1, 16: 1, 17: 1}  # 0xFC n: indices after n

IMMEDIATES = {0x02: _block_type, 0x03: _block_type, 0x04: _block_type, 0x0C: _index, 0x0D: _index,
              0x0E: _branch_table, 0x3F: lambda d, a: a + 1, 0x40: lambda d, a: a + 1,
              0x41: skip_signed, 0x42: skip_signed, 0x43: lambda d, a: a + 4, 0x44: lambda d, a: a + 8,
              0xD0: lambda d, a: a + 1, 0xD2: _index}
IMMEDIATES.update({op: _index for op in range(0x20, 0x27)})
IMMEDIATES.update({op: _memarg for op in range(0x28, 0x3F)})


def calls_of(body):
    """The functions a body calls directly, and the types it calls through the table."""
    direct, through_table = set(), set()
    groups, at = unsigned(body, 0)
    for _ in range(groups):
        at = unsigned(body, at)[1] + 1  # a count of locals and their type
    while at < len(body):
        op = body[at]
        at += 1
        if op == 0x10:
            function, at = unsigned(body, at)
            direct.add(function)
        elif op == 0x11:
            kind, at = unsigned(body, at)
            at = unsigned(body, at)[1]
            through_table.add(kind)
        elif op == 0xFC:
            sub, at = unsigned(body, at)
            for _ in range(_MISC.get(sub, 0)):
                at = unsigned(body, at)[1]
        elif op == 0xFD:
            sys.exit('asyncify-only: SIMD instructions are not read')
        elif op in IMMEDIATES:
            at = IMMEDIATES[op](body, at)
    return direct, through_table


def waiting_functions(module, import_name):
    imported = len(module.imported_types)
    by_type = collections.defaultdict(set)
    for function in module.table:
        by_type[module.type_of(function)].add(function)
    callers = collections.defaultdict(set)
    for offset, body in enumerate(module.bodies):
        caller = imported + offset
        direct, through_table = calls_of(body)
        for callee in direct:
            callers[callee].add(caller)
        for kind in through_table:
            for callee in by_type[kind]:
                callers[callee].add(caller)
    waits = [f for f in range(imported) if module.names.get(f) == import_name]
    if not waits:
        sys.exit(f'asyncify-only: the module imports no {import_name} (or was linked without names)')
    reached, todo = set(waits), list(waits)
    while todo:
        for caller in callers[todo.pop()]:
            if caller not in reached:
                reached.add(caller)
                todo.append(caller)
    return sorted(module.names[f] for f in reached if f >= imported)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], 'rb') as wasm:
        module = Module(wasm.read())
    for name in waiting_functions(module, sys.argv[2]):
        print(name)


if __name__ == '__main__':
    main()
