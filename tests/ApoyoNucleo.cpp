// Shared pieces of the core tests live in headers beside the tests; this file keeps the
// binary's source list non-empty before any subsystem adds tests.
