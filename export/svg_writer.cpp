// Written by hand: the picture is a few elements of plain XML whose text
// holds only numbers and fixed names, so nothing needs escaping.
#include "export/svg_writer.h"

#include <ostream>
#include <string>

#include "export/number_forms.h"

namespace fourbar {
namespace {

void Attribute(std::string& out, const char* name, const DrawingNumber& n) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendPlainNumber(out, n);
  out += '"';
}

void Stroke(std::string& out, const char* element, const char* id, DrawingColour colour) {
  out += '<';
  out += element;
  out += " id=\"";
  out += id;
  out += "\" stroke=\"";
  out += ScreenColour(colour);
  out += '"';
}

}  // namespace

std::string SvgText(const Drawing& drawing) {
  const std::string width = PlainNumberText(drawing.Extent.X);
  const std::string height = PlainNumberText(drawing.Extent.Y);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
  svg += "<title>fourbar: paths of P1, P2, P3 and the linkage at the set angle</title>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" fill=\"#000000\"/>\n";
  // y up: the canvas's origin is its bottom-left corner.
  svg += "<g transform=\"matrix(1 0 0 -1 0 " + height + ")\" fill=\"none\" stroke-width=\"1\">\n";
  for (const DrawingPath& path : drawing.Paths) {
    Stroke(svg, "polyline", (std::string("path-") + path.Name).c_str(), path.Colour);
    svg += " points=\"";
    bool first = true;
    for (const DrawingPoint& p : path.Points) {
      if (!first) svg += ' ';
      AppendPlainNumber(svg, p.X);
      svg += ',';
      AppendPlainNumber(svg, p.Y);
      first = false;
    }
    svg += "\"/>\n";
  }
  for (const DrawingLine& line : drawing.Lines) {
    Stroke(svg, "line", (std::string("link-") + line.Name).c_str(), line.Colour);
    Attribute(svg, "x1", line.From.X);
    Attribute(svg, "y1", line.From.Y);
    Attribute(svg, "x2", line.To.X);
    Attribute(svg, "y2", line.To.Y);
    svg += "/>\n";
  }
  for (const DrawingCircle& circle : drawing.Circles) {
    Stroke(svg, "circle", (std::string("point-") + circle.Name).c_str(), circle.Colour);
    Attribute(svg, "cx", circle.Centre.X);
    Attribute(svg, "cy", circle.Centre.Y);
    svg += " r=\"" + std::to_string(circle.Radius) + "\"/>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

void WriteSvg(std::ostream& out, const Drawing& drawing) {
  const std::string text = SvgText(drawing);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fourbar
