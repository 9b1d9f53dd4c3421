#pragma once

// Where a document ends inside a longer text: its length from the start of the text, or 0 if the text is null
// or holds no complete one.
namespace libp {

/// Up to the bracket that closes the first bracketed block.
int findlength_ns(const char* text);
/// Up to the ">" that ends the first element.
int findlength_xml(const char* text);
/// Up to the end of the first "</plist>".
int findlength_plist(const char* text);

} // namespace libp
