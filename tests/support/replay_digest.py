#!/usr/bin/env python3
"""Compares the stage's state hashes of --digest runs, play frame by play frame.

  replay_digest.py frames REPLAY.json
      the frames a replay plays (its recording as qvdata dumps it)
  replay_digest.py compare LIVE AT PLAYBACK FRAMES
      LIVE is the digest of a live attempt that saved its replay with F1 at
      frame AT; PLAYBACK the digest of that replay played back. The attempt
      in progress at frame AT and the playback's first loop must give the
      same state hash for each play frame 1..FRAMES, and the playback must
      start again after exactly FRAMES play frames. Prints "same" or the
      first difference.

  replay_digest.py reached PLAYBACK FRAMES
      the host frame at which the playback's first loop played its play
      frame FRAMES (the frame whose state the next frames show), or "none"
  replay_digest.py again PLAYBACK MIN
      the playback started again after its first loop from the same
      beginning: its second loop gives the first loop's state hash for each
      of its play frames, at least MIN of them. Prints "same" or the first
      difference.

A digest line of a running stage reads "frame F back B play P STATEHASH"; P
counts the attempt's play frames and starts again from 0 when the stage does.
"""
import json
import re
import sys

LINE = re.compile(r"frame (\d+) back [0-9a-f]+ play (\d+) ([0-9a-f]+)$")


def attempts(path):
    """The attempts of a digest: lists of (host frame, play frame, hash)."""
    runs, current, last = [], [], None
    for line in open(path):
        m = LINE.match(line.strip())
        if not m:
            continue
        frame, play, state = int(m.group(1)), int(m.group(2)), m.group(3)
        if last is not None and play < last:
            runs.append(current)
            current = []
        current.append((frame, play, state))
        last = play
    if current:
        runs.append(current)
    return runs


def hashes(attempt):
    """The state each play frame hands to the next: the last line that shows
    it. A wait the frame started (a message waiting for the key) lasts as
    long as the player or viewer takes, and its frames show the state as it
    stands in the wait; what the next play frame starts from is the same."""
    seen = {}
    for _, play, state in attempt:
        if play > 0:
            seen[play] = state
    return seen


def frames_of(path):
    rec = json.load(open(path))["recording"]

    def total(lengths):
        return sum(n if n > 0 else 1 for n in lengths)

    return min(total(rec["dirLengths"]), total(rec["buttonLengths"]))


def compare(live_path, at, playback_path, frames):
    live = [a for a in attempts(live_path) if a[0][0] <= at]
    if not live:
        return "no attempt before frame %d" % at
    played = attempts(playback_path)
    if not played:
        return "the playback shows no stage"
    a, b = hashes(live[-1]), hashes(played[0])
    for p in range(1, frames + 1):
        if p not in a:
            return "the live attempt has no play frame %d" % p
        if p not in b:
            return "the playback has no play frame %d" % p
        if a[p] != b[p]:
            return "play frame %d: live %s, playback %s" % (p, a[p], b[p])
    if max(b) != frames:
        return "the playback's first loop played %d frames, not %d" % (max(b), frames)
    if len(played) < 2:
        return "the playback did not start again after %d frames" % frames
    return "same"


def reached(playback_path, frames):
    played = attempts(playback_path)
    if not played:
        return "none"
    for frame, play, _ in played[0]:
        if play == frames:
            return str(frame)
    return "none"


def again(playback_path, least):
    played = attempts(playback_path)
    if len(played) < 2:
        return "the playback did not start again"
    a, b = hashes(played[0]), hashes(played[1])
    # The last line of a run may be cut by the end of the run: leave it out.
    shown = sorted(b)[:-1]
    if len(shown) < least:
        return "the second loop shows %d play frames, fewer than %d" % (len(shown), least)
    for p in shown:
        if a.get(p) != b[p]:
            return "play frame %d: first loop %s, second loop %s" % (p, a.get(p), b[p])
    return "same"


def main(argv):
    if len(argv) == 3 and argv[1] == "frames":
        print(frames_of(argv[2]))
    elif len(argv) == 4 and argv[1] == "reached":
        print(reached(argv[2], int(argv[3])))
    elif len(argv) == 4 and argv[1] == "again":
        print(again(argv[2], int(argv[3])))
    elif len(argv) == 6 and argv[1] == "compare":
        print(compare(argv[2], int(argv[3]), argv[4], int(argv[5])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
