/*
 * Runs the text, token and tree passes in turn over the engine's shared parser state and stops at
 * the first error code.
 */
#include "formula/Parser.h"

#include "formula/FormulaEngine.h"
#include "formula/ParserText.h"
#include "formula/ParserTokens.h"
#include "formula/ParserTree.h"
#include "formula/Simplify.h"

ParseResult Parse(FormulaEngine& w, std::string_view text) {
    ParseResult result;
    result.code = RunTextPasses(w, text);
    if (result.code == 0)
        result.code = RunTokenPasses(w);
    if (result.code == 0)
        result.code = RunTreePasses(w.keywords.classes, w.parser.tokens, result.tree);
    if (result.code == 0 && w.simplifyOn)
        Simplify(w, result.tree.get());
    // Failed parses get here too, so no text or token outlives the call.
    w.parser.Clear();
    return result;
}
