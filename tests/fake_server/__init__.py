"""The fake Orvane server of the end-to-end tests. server.py runs as a program of its own; the tests' harness
imports its certificate helpers (certs) from this package."""
