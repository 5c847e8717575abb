#!/usr/bin/env python3
"""Checks translation sources: every entry finished, none obsolete, and each translation keeps its source's
placeholders (%1, %L2, %n), line breaks and accelerator (&X, one where the source has one).
Usage: check_ts.py FILE.ts...   (prints one line per fault, exits 1 when there is one)"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%L?\d+|%n')
ACCELERATOR = re.compile(r'&(?!&)(?=\S)')


def text_of(element):
    if element is None:
        return ''
    forms = element.findall('numerusform')
    return '\n'.join(f.text or '' for f in forms) if forms else (element.text or '')


def faults(path, source_only):
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = f'{path}: {name}: "{source}"'
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('obsolete', 'vanished'):
                yield f'{where}: {kind}'
                continue
            if source_only:
                continue
            if kind == 'unfinished' or translation is None:
                yield f'{where}: unfinished'
                continue
            text = text_of(translation)
            if not text:
                yield f'{where}: empty translation'
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)) and \
                    sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                yield f'{where}: placeholders {PLACEHOLDER.findall(source)} became {PLACEHOLDER.findall(text)}'
            if source.count('\n') != text.count('\n') and message.get('numerus') != 'yes':
                yield f'{where}: {source.count(chr(10))} line breaks became {text.count(chr(10))}'
            if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
                yield f'{where}: accelerator count {len(ACCELERATOR.findall(source))} became {len(ACCELERATOR.findall(text))}'


def main():
    found = []
    for path in sys.argv[1:]:
        # The source language's own file carries no translations.
        found += list(faults(path, path.endswith('_eng.ts')))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
