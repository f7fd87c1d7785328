// Nanoseconds per call of the handlers over the real widgets (offscreen) and of the colour
// arithmetic they use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <string>

#include "colour/colour_code.h"
#include "colour/decimal_text.h"
#include "colour/pack_colour.h"
#include "colour/parse_component.h"
#include "window/form/form1.h"
#include "window/handlers/handlers.h"

namespace {

Form1* form = nullptr;

void BM_ApplyColour(benchmark::State& state) {
  form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("255"));
  form->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("128"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApplyColour(*form));
  }
}
BENCHMARK(BM_ApplyColour);

void BM_BarChanged(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BarChanged(*form, Row::Green));
  }
}
BENCHMARK(BM_BarChanged);

void BM_ParseComponent(benchmark::State& state) {
  const std::u32string text = U" \uFF12\uFF15\uFF15 ";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseComponent(text));
  }
}
BENCHMARK(BM_ParseComponent);

// Digits of a script that the table is searched for.
void BM_ParseComponentArabicIndic(benchmark::State& state) {
  const std::u32string text = U" \u0662\u0665\u0665 ";
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseComponent(text));
  }
}
BENCHMARK(BM_ParseComponentArabicIndic);

void BM_PackColour(benchmark::State& state) {
  ColourComponents components{300, 128, 7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(components);
    benchmark::DoNotOptimize(PackColour(components));
  }
}
BENCHMARK(BM_PackColour);

void BM_ColourCode(benchmark::State& state) {
  ColourComponents components{255, 128, 7};
  for (auto _ : state) {
    benchmark::DoNotOptimize(components);
    benchmark::DoNotOptimize(ColourCode(components));
  }
}
BENCHMARK(BM_ColourCode);

void BM_DecimalText(benchmark::State& state) {
  Component value = 255;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(DecimalText(value));
  }
}
BENCHMARK(BM_DecimalText);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Form1 window([](QWidget*, const Failure&) { std::abort(); });
  window.show();
  form = &window;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
