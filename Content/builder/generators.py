"""Runs the generators, each in a process of its own, and only when something that it read has changed."""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed

from builder import cache, catalogue, sources

FOLDERS = ("pictures", "skeletons", "things", "sounds", "accounts")
_RUNS_KEPT = 24  # per generator: enough for every branch that shares the cache


def run_all(bundle):
    runs = {source: _cached_run(source) for source in _sources()}
    stale = [source for source, run in runs.items() if run is None]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {pool.submit(_run, source): source for source in stale}
        for count, job in enumerate(as_completed(jobs), 1):
            print(f"[{count}/{len(stale)}] Content/{jobs[job]}", flush=True)
            with bundle.collecting_errors():
                runs[jobs[job]] = job.result()

    for source, run in runs.items():
        if run is not None:
            for name, key in run["files"].items():
                bundle.add_cached(name, key, source)
            for name, sheet in run["frames"].items():
                bundle.add_frame(name, sheet, source)
            bundle.placements.update(run["placements"])


def fingerprint(name):
    """What a file holds or a folder lists now; None when it is not there."""
    if name.startswith(catalogue.INPUT_PREFIX):
        return catalogue.fingerprint(name)
    path = sources.ROOT / name
    if path.is_dir():
        return cache.digest("\n".join(sorted(set(os.listdir(path)) - {"__pycache__"})).encode())
    return cache.digest(path.read_bytes()) if path.exists() else None


def _sources():
    """Every generator script; a folder of SVG files counts as its script, whether or not there is one."""
    scripts = [path for folder in FOLDERS for path in sources.find(f"{folder}/[!_]*.py")]
    drawings = [path.parent.with_suffix(".py") for path in sources.find("pictures/*/*.svg")]
    return sorted({sources.relative(path) for path in scripts + drawings})


def _history_path(source):
    return cache.path(cache.digest(f"runs of {source} {fingerprint(source)}".encode()))


def _history(source):
    try:
        return json.loads(_history_path(source).read_text())
    except (OSError, ValueError):
        return []


def _cached_run(source):
    for run in _history(source):
        unchanged = all(fingerprint(name) == seen for name, seen in run["inputs"].items())
        if unchanged and all(cache.path(key).exists() for key in run["files"].values()):
            return run
    return None


def _run(source):
    command = [sys.executable, "-B", "-m", "builder.worker", source]
    result = subprocess.run(command, cwd=sources.ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        raise sources.ContentError(source, "the generator failed\n" + result.stderr.rstrip())
    sys.stderr.write(result.stderr)
    run = json.loads(result.stdout)
    cache.write_atomically(_history_path(source), json.dumps([run, *_history(source)][:_RUNS_KEPT]).encode())
    return run
