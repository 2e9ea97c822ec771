#pragma once
// Whether the game's server is configured at all. A desktop player usually has none: then no request is
// sent, every remote feature takes its failure path at once, and the log says so once per run.
class RemoteServer {
  public:
    RemoteServer() = delete;

    // True when a server host is set; the first false answer of the run writes one log line.
    static bool Configured();
};
