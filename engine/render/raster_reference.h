#pragma once
// For tests and benchmarks only, never a setting: while a ReferenceRaster lives, the rasterizer draws
// every pixel with its plain per-pixel loops, which its fast paths (wide spans, plain-fill textures)
// must match bit for bit.
namespace engine {

class ReferenceRaster {
  public:
    ReferenceRaster();
    ~ReferenceRaster();
    ReferenceRaster(const ReferenceRaster&) = delete;
    ReferenceRaster& operator=(const ReferenceRaster&) = delete;

    static bool active();
};

// For tests and benchmarks only: while a BaselineSpans lives, the wide span loops use SSE2 alone,
// even on a processor with AVX2 (the path every x86-64 processor takes, which must agree too).
class BaselineSpans {
  public:
    BaselineSpans();
    ~BaselineSpans();
    BaselineSpans(const BaselineSpans&) = delete;
    BaselineSpans& operator=(const BaselineSpans&) = delete;
};

}  // namespace engine
