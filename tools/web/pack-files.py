#!/usr/bin/env python3
"""Packs the files of a folder into one file the page fetches and unpacks itself: a 32-bit
little-endian length, a JSON index {"files": [{"path": ..., "size": ...}]} of that many
bytes (paths as the app opens them: PREFIX/NAME), then the files' bytes in index order.
Usage: pack-files.py OUT PREFIX DIR"""
import json
import os
import struct
import sys


def main():
    out, prefix, folder = sys.argv[1:4]
    names = sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))
    blobs = []
    for n in names:
        with open(os.path.join(folder, n), 'rb') as f:
            blobs.append(f.read())
    index = json.dumps({'files': [{'path': prefix.rstrip('/') + '/' + n, 'size': len(b)}
                                  for n, b in zip(names, blobs)]}, separators=(',', ':')).encode()
    with open(out + '.part', 'wb') as f:
        f.write(struct.pack('<I', len(index)))
        f.write(index)
        for b in blobs:
            f.write(b)
    os.replace(out + '.part', out)


if __name__ == '__main__':
    main()
