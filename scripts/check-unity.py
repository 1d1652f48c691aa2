#!/usr/bin/env python3
"""Checks that every source of the unity batches can share its batch.

Configures a build in which each library and test program is one batch (QV_UNITY_BATCH=0),
then for every batch
  1. compiles it without code generation: redefinitions and ambiguities between the file-local
     names of two sources show up as errors;
  2. asks clang-query for references from one source to a file-local name (anonymous namespace,
     static, namespace-scope constant) or type that another source of the batch declares: such
     a reference compiles, but it means a source picked another source's name instead of its
     own or a header's.
The second check is what catches a silent change of behaviour (say a call that now finds
another source's overload). It needs clang++ and clang-query.

    python3 scripts/check-unity.py [build-dir]      (default build/unity0)
"""
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build/unity0'))
JOBS = 3

LOCAL = ('anyOf(hasAncestor(namespaceDecl(isAnonymous())), functionDecl(isStaticStorageClass()),'
         ' varDecl(isStaticStorageClass()), varDecl(hasType(isConstQualified()),'
         ' unless(hasAncestor(functionDecl())), unless(hasAncestor(recordDecl()))))')
IN_SOURCE = 'isExpansionInFileMatching("[.]cpp$")'
MATCHERS = [
    f'declRefExpr({IN_SOURCE}, to(namedDecl({IN_SOURCE}, {LOCAL}).bind("decl"))).bind("ref")',
    f'typeLoc({IN_SOURCE}, loc(qualType(hasDeclaration(namedDecl({IN_SOURCE},'
    f' unless(hasAncestor(functionDecl()))).bind("decl"))))).bind("ref")',
]
BINDS = re.compile(r'^(/[^:]+):(\d+):(\d+): note: "(ref|decl)" binds here')


def configure():
    subprocess.run(['cmake', '-S', ROOT, '-B', BUILD, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Debug',
                    '-DCMAKE_CXX_COMPILER=clang++', '-DQV_SANITIZE=ON', '-DQV_UNITY=ON',
                    '-DQV_UNITY_BATCH=0'], check=True, stdout=subprocess.DEVNULL)
    # The batches include the generated resource ids.
    subprocess.run(['cmake', '--build', BUILD, '--target', 'qv_resource_ids'], check=True,
                   stdout=subprocess.DEVNULL)


def batches():
    with open(os.path.join(BUILD, 'compile_commands.json')) as f:
        return [e for e in json.load(f) if '/Unity/unity_' in e['file']]


def syntax_errors(entry):
    args, skip = [], False
    for a in shlex.split(entry['command']):
        if skip:
            skip = False
        elif a in ('-o', '-MF', '-MT'):
            skip = True
        elif a not in ('-c', '-MD'):
            args.append(a)
    if args[0].endswith('ccache'):
        args = args[1:]
    p = subprocess.run(args + ['-fsyntax-only', '-ferror-limit=0', '-fno-sanitize=all'],
                       cwd=entry['directory'], capture_output=True, text=True)
    return [l for l in p.stderr.splitlines() if ': error: ' in l or ': note: previous' in l]


def crossings(entry):
    found = set()
    for m in MATCHERS:
        p = subprocess.run(['clang-query', '-p', BUILD, entry['file'], '-c', 'set output diag',
                            '-c', 'set bind-root false', '-c', 'match ' + m],
                           capture_output=True, text=True)
        bound = {}
        for line in p.stdout.splitlines():
            b = BINDS.match(line)
            if not b:
                continue
            bound[b.group(4)] = f'{b.group(1)}:{b.group(2)}:{b.group(3)}'
            if 'ref' in bound and 'decl' in bound:
                ref, decl = bound['ref'], bound['decl']
                if ref.split(':')[0] != decl.split(':')[0]:
                    found.add((ref, decl))
                bound = {}
    return sorted(found)


def check(entry):
    target = entry['file'].split('CMakeFiles/')[1].split('.dir')[0]
    errors = syntax_errors(entry)
    return target, errors, [] if errors else crossings(entry)


def main():
    configure()
    failed = False
    with ThreadPoolExecutor(JOBS) as pool:
        for target, errors, crossed in pool.map(check, batches()):
            rel = lambda s: s.replace(ROOT + '/', '')
            for line in errors:
                print(f'{target}: {rel(line)}')
            for ref, decl in crossed:
                print(f'{target}: {rel(ref)} uses {rel(decl)} of another source')
            failed |= bool(errors or crossed)
            print(f'{target}: {"clashes" if errors or crossed else "ok"}', flush=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
