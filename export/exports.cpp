#include "export/exports.h"

#include <sstream>

#include "export/dxf_writer.h"
#include "export/script_writer.h"
#include "export/svg_writer.h"
#include "export/sweep_table.h"

namespace fourbar {

std::string ExportBytes(FileFormat format, const DrawingSource& source, PictureFiles& pictures) {
  // Binary, so that CR LF stands as the writers write it.
  std::ostringstream out(std::ios::out | std::ios::binary);
  switch (format) {
    case FileFormat::Script:
      return ScriptText(BuildDrawing(source));
    case FileFormat::Dxf:
      WriteDxf(out, BuildDrawing(source));
      break;
    case FileFormat::Svg:
      WriteSvg(out, BuildDrawing(source));
      break;
    case FileFormat::Csv:
      WriteCsv(out, BuildSweepTable(source.Model, source.Step));
      break;
    case FileFormat::Png:
      return pictures.Png();
    case FileFormat::Pdf:
      return pictures.Pdf(BuildDrawing(source));
    case FileFormat::Design:
      break;  // not a drawing: Save writes the fields with DesignBytes
  }
  return std::move(out).str();
}

}  // namespace fourbar
