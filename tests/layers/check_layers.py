#!/usr/bin/env python3
"""Fails on an #include of src/ that crosses the layers the wrong way.

The table below is the one picture of the layers: each area of src/ and what its files may include besides their
own area. An arrow names another area (any of its headers) or one header of it. Every file of src/ belongs to an
area and every include must name a file of src/ (or one that the build configures from a ".in" file there), so a
new folder or a relative path cannot slip past. Usage: check_layers.py [SRC_DIR]
"""
import os
import re
import sys

# The areas of the contract's base, from the bottom up; each may include those before it.
NORIX = ["commons", "marshalling", "restcontract", "spi"]
CONTRACT = NORIX + ["servicecontract"]
# The command bases and the run environment that every command is built on.
COMMAND_BASES = ["cli/AbstractOrvaneCommand.h", "cli/AbstractOrvaneOutputCommand.h", "cli/CLIEnvironment.h"]
# What a resource command may use: never the credentials file, only the credential service over it.
RESOURCE_COMMAND = CONTRACT + ["auth", "rest", "print", "platform", "parser"] + COMMAND_BASES

# (area, what it holds under src/, allowed arrows), from the bottom up: a folder ("x/") with its subfolders, the
# files of one folder alone ("x/*"), or one file. The longest match wins.
LAYERS = [
    # The contract, nothing of the client: texts, UTF-8 and the exceptions; the value types and the JSON rules;
    # the records and security rules of the REST contract; the registry of contracts; the service contract.
    ("commons", "norix/commons/", []),
    ("marshalling", "norix/marshalling/", ["commons"]),
    ("restcontract", "norix/restcontract/", ["commons", "marshalling"]),
    ("spi", "norix/spi/", ["commons", "marshalling", "restcontract"]),
    ("servicecontract", "servicecontract/", NORIX),
    # The client's lower layers.
    ("platform", "cli/platform/", CONTRACT),
    ("storage", "cli/storage/", CONTRACT + ["platform"]),
    ("print", "cli/print/", CONTRACT),
    ("parser", "cli/parser/", CONTRACT + ["restrictions", "types", "cli/OrvaneCommand.h"]),
    ("restrictions", "cli/restrictions/", CONTRACT + ["parser"]),
    ("types", "cli/types/", CONTRACT + ["parser"]),
    # HTTP and the service clients reach the sessions only through rest::CredentialProvider, and of the storage
    # they know the stored session's record alone.
    ("rest", "cli/rest/",
     CONTRACT + ["cli/storage/StoredCredential.h", "cli/ServiceAccess.h", "cli/CLIEnvironment.h",
                 "cli/BuildSettings.h"]),
    ("auth", "cli/auth/",
     CONTRACT + ["storage", "rest", "cli/ServiceAccess.h", "cli/CLIEnvironment.h", "cli/BuildSettings.h"]),
    # The resource commands.
    ("vault", "cli/vault/", RESOURCE_COMMAND),
    ("query", "cli/query/", RESOURCE_COMMAND),
    ("provisioning", "cli/provisioning/", RESOURCE_COMMAND),
    # The run frame, the command model, Services and the session commands: the top, which may include anything.
    ("frame", "cli/*", CONTRACT + ["platform", "storage", "print", "parser", "restrictions", "types", "rest", "auth",
                                  "vault", "query", "provisioning"]),
    ("main", "main.cpp", ["frame"]),
]

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
PROJECT_ROOTS = {prefix.split("/")[0] for _, prefix, _ in LAYERS}


def holds(prefix, path):
    if prefix.endswith("/*"):
        return os.path.dirname(path) == prefix[:-2]
    return path.startswith(prefix) if prefix.endswith("/") else path == prefix


def area_of(path):
    """The area of a path relative to src/, or None."""
    matches = [(len(prefix), name) for name, prefix, _ in LAYERS if holds(prefix, path)]
    return max(matches)[1] if matches else None


def allows(area, target_path, target_area):
    arrows = next(allowed for name, _, allowed in LAYERS if name == area)
    return target_area == area or target_area in arrows or target_path in arrows


def exists(src, path):
    return os.path.isfile(os.path.join(src, path)) or os.path.isfile(os.path.join(src, path + ".in"))


def resolve(src, including, written, quoted):
    """The included file relative to src/, or None when it is not one of src/."""
    if quoted:
        # The preprocessor looks beside the including file first.
        beside = os.path.normpath(os.path.join(os.path.dirname(including), written))
        if not beside.startswith("..") and exists(src, beside):
            return beside
    path = os.path.normpath(written)
    return path if exists(src, path) else None


def check(src):
    """Every problem of the tree under src, one text each."""
    problems = []
    for folder, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.relpath(os.path.join(folder, file), src)
            area = area_of(path)
            if area is None:
                problems.append(f"src/{path}: in no area of the layer table")
                continue
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    written, quoted = (match.group(1), True) if match.group(1) else (match.group(2), False)
                    if not quoted and written.split("/")[0] not in PROJECT_ROOTS:
                        continue  # a system or library header
                    target = resolve(src, path, written, quoted)
                    if target is None:
                        if quoted:
                            problems.append(f'src/{path}:{number}: includes "{written}", which is no file of src/')
                        continue
                    target_area = area_of(target)
                    if allows(area, target, target_area):
                        continue
                    problems.append(f'src/{path}:{number}: includes "{written}" ({target_area}), '
                                    f"which {area} may not include")
    return problems


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    if not os.path.isdir(src):
        print(f"{src}: no such directory", file=sys.stderr)
        return 2
    problems = check(src)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) against the layer table of tests/layers/check_layers.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
