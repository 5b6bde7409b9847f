#pragma once

namespace brenvala::kripto {

// The processor extensions the primitives may use: present on this machine (and enabled by the
// operating system), less those named in the environment variable BRENVALA_KRIPTO_SONDER, a
// comma-separated list of "avx2", "avx512", "shani" and "bmi2" (tests use it to run the portable paths
// on machines that have the instructions). Read once per process.
struct Verwerker {
    bool avx2 = false;
    bool avx512 = false; // AVX-512 F
    bool shaNi = false; // SHA extensions with SSSE3 and SSE4.1
    bool bmi2 = false;
};

const Verwerker &verwerker();

} // namespace brenvala::kripto
