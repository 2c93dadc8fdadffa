#!/usr/bin/env python3
"""Validates JSON files against a JSON Schema (draft 2020-12).

    validate_schema.py SCHEMA FILE...

Prints each file's first fault and exits 1 when any file does not match, 0 when all do.
"""
import json
import sys

import jsonschema


def main() -> int:
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    status = 0
    for name in sys.argv[2:]:
        with open(name, encoding="utf-8") as f:
            document = json.load(f)
        error = jsonschema.exceptions.best_match(validator.iter_errors(document))
        if error is not None:
            print(f"{name}: {'/'.join(map(str, error.absolute_path))}: {error.message}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
