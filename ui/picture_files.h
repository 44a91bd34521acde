// The picture formats of Save, drawn with Qt: the canvas as a PNG, and a
// one-page A4 report as a PDF.
#pragma once

#include <QImage>
#include <string>

#include "export/exports.h"

namespace fourbar {

class Form1;

// The canvas's inner area with the captions on it, as shown.
QImage ShownCanvas(Form1& window);

class WindowPictures final : public PictureFiles {
 public:
  explicit WindowPictures(Form1& window) : window_(window) {}

  // The canvas's inner area with the captions on it, as shown.
  std::string Png() override;
  // The drawing on a white page in dark colours that print, the inputs, the
  // read-outs and the analysis, in Traditional Chinese with the program's
  // fonts embedded.
  std::string Pdf(const Drawing& drawing) override;

 private:
  Form1& window_;
};

}  // namespace fourbar
