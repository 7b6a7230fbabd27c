// How a sound's energy spreads over frequency: the share above a frequency,
// from the power spectrum of the whole sound (one FFT, zero-padded to a
// power of two). Shared by the sound report and the tests of the generated
// sounds (header only).
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

namespace wendrill_tools {

// In-place radix-2 FFT; the size is a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * M_PI / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= turn) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The share (0 to 1) of the sound's energy at frequencies above `hz`.
inline double energyShareAbove(const std::vector<double>& samples, int rate, double hz) {
  std::size_t n = 1;
  while (n < samples.size()) n <<= 1;
  std::vector<std::complex<double>> spectrum(samples.begin(), samples.end());
  spectrum.resize(n);
  fft(spectrum);
  double above = 0, all = 0;
  for (std::size_t k = 1; k <= n / 2; ++k) {
    const double energy = std::norm(spectrum[k]);
    all += energy;
    if (double(k) * rate / double(n) > hz) above += energy;
  }
  return all > 0 ? above / all : 0;
}

}  // namespace wendrill_tools
