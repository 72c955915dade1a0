/*
 * Builds a formula's tree from its tokens. expression() takes operands from primary() and joins
 * them by operator precedence, while primary() goes back to expression() for groups and, through
 * identifier() and call(), for arguments. Nodes lie in one flat list and refer to each other by
 * index, children being added before their parents. m_position only moves forward, so there is no
 * backtracking, and parseWhole() reports any failure as `syntax`.
 */
#include "model/tables/formulas/FormulaParser.h"

namespace {

using TokenKind = FormulaToken::Kind;
using Index = FormulaNode::Index;
using Parsed = std::expected<Index, FormulaErrorKind>;

// Recursive descent, one function per precedence level; the levels with two operands loop,
// so only parentheses, signs and calls nest, and those are held to 128 levels.
class FormulaParser
{
public:
    explicit FormulaParser(const std::vector<FormulaToken> &tokens) : m_tokens(tokens) {}

    std::expected<FormulaTree, FormulaErrorKind> parseWhole()
    {
        const Parsed root = expression();
        // A valid expression followed by further tokens, such as "1 2" or "1)", is refused too. An
        // empty token list already fails in primary().
        if (!root || m_position != m_tokens.size())
            return std::unexpected(FormulaErrorKind::syntax);
        m_tree.root = *root;
        // The tree is moved out, so a parser serves for one call only.
        return std::move(m_tree);
    }

private:
    // Depths 0 to 127 may still start a primary: a number inside 127 parentheses is parsed, inside
    // 128 it is refused.
    static constexpr int maximumOpenPrimaries = 127;

    const FormulaToken *peek(size_t ahead = 0) const
    {
        // Null past the last token, so callers need no separate test for the end.
        return m_position + ahead < m_tokens.size() ? &m_tokens[m_position + ahead] : nullptr;
    }
    bool peekIs(TokenKind kind, size_t ahead = 0) const
    {
        const FormulaToken *token = peek(ahead);
        return token && token->kind == kind;
    }

    // Callers keep the index, not a reference, since a growing list may move its nodes.
    Index add(FormulaNode node)
    {
        m_tree.nodes.push_back(std::move(node));
        return Index(m_tree.nodes.size() - 1);
    }
    // What `op` means depends on the kind: a FormulaComparison for comparison nodes, a
    // FormulaArithmetic for binary ones, and 0 where there is nothing to tell apart.
    Index addPair(FormulaNode::Kind kind, std::uint8_t op, Index left, Index right)
    {
        FormulaNode node{kind, op};
        node.left = left;
        node.right = right;
        return add(std::move(node));
    }

    // An operator between two operands: its node and how tightly it binds.
    struct BinaryOperator
    {
        FormulaNode::Kind kind;
        std::uint8_t op;
        int precedence;
    };

    static std::optional<BinaryOperator> binaryOperator(TokenKind kind)
    {
        using Node = FormulaNode::Kind;
        auto comparison = [](FormulaComparison op) {
            return BinaryOperator{Node::comparison, std::uint8_t(op), 0};
        };
        auto arithmetic = [](FormulaArithmetic op, int precedence) {
            return BinaryOperator{Node::binary, std::uint8_t(op), precedence};
        };
        switch (kind) {
        case TokenKind::eq:
            return comparison(FormulaComparison::eq);
        case TokenKind::neq:
            return comparison(FormulaComparison::neq);
        case TokenKind::lt:
            return comparison(FormulaComparison::lt);
        case TokenKind::gt:
            return comparison(FormulaComparison::gt);
        case TokenKind::le:
            return comparison(FormulaComparison::le);
        case TokenKind::ge:
            return comparison(FormulaComparison::ge);
        case TokenKind::amp:
            // Binds looser than "+" but tighter than a comparison: "a" & 1 + 2 joins "a" with the
            // sum 3.
            return BinaryOperator{Node::concat, 0, 1};
        case TokenKind::plus:
            return arithmetic(FormulaArithmetic::add, 2);
        case TokenKind::minus:
            return arithmetic(FormulaArithmetic::sub, 2);
        case TokenKind::star:
            return arithmetic(FormulaArithmetic::mul, 3);
        case TokenKind::slash:
            return arithmetic(FormulaArithmetic::div, 3);
        default:
            // Not a failure: a comma or a closing parenthesis merely ends the expression, and the
            // caller decides whether it belongs there.
            return std::nullopt;
        }
    }

    // The four levels (comparison, "&", "+ -", "* /"), all left-associative, by precedence
    // climbing: a right operand takes only operators that bind tighter. One frame per level
    // keeps the stack shallow, since formulas are parsed deep inside nested evaluations.
    Parsed expression(int minimumPrecedence = 0)
    {
        Parsed left = primary();
        while (left) {
            const FormulaToken *token = peek();
            const auto op = token ? binaryOperator(token->kind) : std::nullopt;
            // The token is left unread when the loop stops, so an outer level with a lower minimum
            // can still take it.
            if (!op || op->precedence < minimumPrecedence)
                break;
            ++m_position;
            // The + 1 makes equal operators group to the left. In 8 - 3 - 2 the right operand is
            // parsed with minimum 3, so it stops at the second minus (2) and the tree is (8 - 3) -
            // 2. In 1 + 2 * 3 the star (3) passes, so the product becomes the right operand.
            const Parsed right = expression(op->precedence + 1);
            if (!right)
                return right;
            left = addPair(op->kind, op->op, *left, *right);
        }
        return left;
    }

    // Holds one nesting level while a group, a sign or a call's content is parsed.
    template<class Body> Parsed nested(Body body)
    {
        // Failures are returned as values, so the level is given back below on failure as well.
        ++m_depth;
        Parsed parsed = body();
        --m_depth;
        return parsed;
    }

    Parsed primary()
    {
        const auto failure = std::unexpected(FormulaErrorKind::syntax);
        const FormulaToken *token = peek();
        // The one place where the depth is tested; groups, signs and call arguments all arrive
        // here.
        if (!token || m_depth > maximumOpenPrimaries)
            return failure;
        // The token is consumed before the switch, so identifier() and the nested bodies start at
        // the one after it.
        ++m_position;
        switch (token->kind) {
        case TokenKind::number: {
            FormulaNode node{FormulaNode::Kind::number};
            node.number = token->number;
            return add(std::move(node));
        }
        case TokenKind::stringLit: {
            FormulaNode node{FormulaNode::Kind::stringLit};
            node.text = token->text;
            return add(std::move(node));
        }
        case TokenKind::identifier:
            return identifier(token->text);
        case TokenKind::lparen:
            return nested([&]() -> Parsed {
                Parsed inner = expression();
                if (!inner || !peekIs(TokenKind::rparen))
                    return failure;
                ++m_position;
                return inner;
            });
        case TokenKind::plus:
            // A sign takes a primary and not an expression, so it binds tighter than the
            // operators: -2 * 3 is (-2) * 3. A plus leaves no node of its own.
            return nested([&] { return primary(); });
        case TokenKind::minus:
            return nested([&]() -> Parsed {
                const Parsed operand = primary();
                if (!operand)
                    return operand;
                // The -1 stands for the absent right operand.
                return addPair(FormulaNode::Kind::unaryMinus, 0, *operand, -1);
            });
        default:
            return failure;
        }
    }

    Parsed identifier(const QString &name)
    {
        const auto failure = std::unexpected(FormulaErrorKind::syntax);
        // Tested before the rest, so neither a column nor a function can be reached under these
        // names.
        if (name.compare(u"TRUE", Qt::CaseInsensitive) == 0 ||
            name.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
            FormulaNode node{FormulaNode::Kind::boolLit};
            node.boolean = name.compare(u"TRUE", Qt::CaseInsensitive) == 0;
            return add(std::move(node));
        }
        if (peekIs(TokenKind::colon)) {
            // If the name is no cell address the colon stays unread, and since no caller accepts a
            // colon the formula ends as `syntax`.
            if (const auto start = parseCellAddress(name)) {
                ++m_position;
                const FormulaToken *endToken = peek();
                const auto end = endToken && endToken->kind == TokenKind::identifier
                                     ? parseCellAddress(endToken->text)
                                     : std::nullopt;
                if (!end)
                    return failure;
                ++m_position;
                FormulaNode node{FormulaNode::Kind::cellRange};
                // Corners may come in either order: B3:A1 gives columns 0 to 1 and rows 0 to 2,
                // the same as A1:B3.
                node.range = {std::min(start->column, end->column), std::min(start->row, end->row),
                              std::max(start->column, end->column), std::max(start->row, end->row)};
                return add(std::move(node));
            }
        }
        if (peekIs(TokenKind::lparen)) {
            ++m_position;
            return nested([&] { return call(name); });
        }
        // Names are not looked up while parsing. A lone address such as B3 becomes a column
        // reference as well.
        FormulaNode node{FormulaNode::Kind::columnRef};
        node.text = name;
        return add(std::move(node));
    }

    Parsed call(const QString &name)
    {
        const auto failure = std::unexpected(FormulaErrorKind::syntax);
        // Collected locally because nested calls add their own arguments to the tree meanwhile. In
        // IF(A, MAX(B, C)) MAX stores entries 0 and 1, then IF stores 2 and 3, so each call's
        // arguments stay adjacent.
        std::vector<Index> arguments;
        if (!peekIs(TokenKind::rparen)) {
            do {
                if (!arguments.empty())
                    ++m_position; // the comma
                // A comma must be followed by an expression, so F(1,) fails here.
                const Parsed argument = expression();
                if (!argument)
                    return argument;
                arguments.push_back(*argument);
            } while (peekIs(TokenKind::comma));
        }
        if (!peekIs(TokenKind::rparen))
            return failure;
        ++m_position;

        // An aggregate name with one plain column or range gets a node of its own. SUM(A, B) and
        // SUM(1 + 2) stay ordinary function calls.
        if (const auto kind = aggregateKind(name); kind && arguments.size() == 1) {
            const FormulaNode &target = m_tree.node(arguments.front());
            if (target.kind == FormulaNode::Kind::cellRange ||
                target.kind == FormulaNode::Kind::columnRef) {
                FormulaNode node{target.kind == FormulaNode::Kind::cellRange
                                     ? FormulaNode::Kind::aggregateOverRange
                                     : FormulaNode::Kind::aggregateOverColumn,
                                 std::uint8_t(*kind)};
                // Text and range are copied before add(), which may move the node `target` refers
                // to.
                node.text = target.text;
                node.range = target.range;
                return add(std::move(node));
            }
        }
        FormulaNode node{FormulaNode::Kind::function};
        node.text = name;
        // Offset and count in the tree's argument list, not node indexes; evaluateFunctionCall
        // reads them that way.
        node.left = Index(m_tree.arguments.size());
        node.right = Index(arguments.size());
        m_tree.arguments.insert(m_tree.arguments.end(), arguments.begin(), arguments.end());
        return add(std::move(node));
    }

    // Only a reference: the token list must outlive the parser, as it does in parseFormula.
    const std::vector<FormulaToken> &m_tokens;
    size_t m_position = 0;
    int m_depth = 0;
    FormulaTree m_tree;
};

} // namespace

std::expected<FormulaTree, FormulaErrorKind> parseFormula(const std::vector<FormulaToken> &tokens)
{
    return FormulaParser(tokens).parseWhole();
}
