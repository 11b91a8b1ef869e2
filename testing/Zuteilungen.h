#pragma once
// Test support: the bytes a program asks for while a measurement runs, to show that a reader does
// not copy or decode what it should leave alone (a file read whole costs its size, every copy or
// decoding of its text as much again). Replaces the global operator new and delete: include it in
// one source file of a test program only.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace kalmora::testdaten {

inline std::atomic<bool> g_zuteilungenZaehlen{false};
inline std::atomic<std::size_t> g_zugeteilt{0};

// Counts the bytes asked for while it lives.
class ZaehleZuteilungen {
 public:
  ZaehleZuteilungen() {
    g_zugeteilt = 0;
    g_zuteilungenZaehlen = true;
  }
  ~ZaehleZuteilungen() { g_zuteilungenZaehlen = false; }
  ZaehleZuteilungen(const ZaehleZuteilungen&) = delete;
  ZaehleZuteilungen& operator=(const ZaehleZuteilungen&) = delete;
  std::size_t Bytes() const { return g_zugeteilt.load(); }
};

}  // namespace kalmora::testdaten

void* operator new(std::size_t groesse) {
  if (kalmora::testdaten::g_zuteilungenZaehlen.load(std::memory_order_relaxed))
    kalmora::testdaten::g_zugeteilt.fetch_add(groesse, std::memory_order_relaxed);
  if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) return p;
  throw std::bad_alloc();
}
// The library's nothrow form (std::stable_sort's buffer) must meet the same free.
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept {
  if (kalmora::testdaten::g_zuteilungenZaehlen.load(std::memory_order_relaxed))
    kalmora::testdaten::g_zugeteilt.fetch_add(groesse, std::memory_order_relaxed);
  return std::malloc(groesse == 0 ? 1 : groesse);
}
// The pair replaces the library's new and delete, so free meets what malloc gave.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
