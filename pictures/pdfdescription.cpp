// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfdescription.h"

#include <QXmlStreamWriter>

namespace pictures {

namespace {

// Builds the XMP packet by streaming XML into a byte array: an opening instruction, nested
// elements, a closing instruction. The description goes in twice, as title and as description,
// through one helper that wraps it as a list of language alternatives with a single default entry.
// Names carry their prefixes as plain text, so each prefix used must match one declared with
// writeNamespace on that element or an enclosing one.
void writeAlternatives(QXmlStreamWriter &xml, const QString &property, const QString &text)
{
    xml.writeStartElement(property);
    xml.writeStartElement(QStringLiteral("rdf:Alt"));
    xml.writeStartElement(QStringLiteral("rdf:li"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    // Markup characters are escaped here, so a text such as "a < b" cannot open an element.
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

}

QByteArray describedXmp(const QString &description)
{
    QByteArray xmp;
    QXmlStreamWriter xml(&xmp);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeStartElement(QStringLiteral("x:xmpmeta"));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeStartElement(QStringLiteral("rdf:RDF"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"), QStringLiteral("rdf"));
    xml.writeStartElement(QStringLiteral("rdf:Description"));
    xml.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    xml.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    xml.writeAttribute(QStringLiteral("rdf:about"), QString());
    writeAlternatives(xml, QStringLiteral("dc:title"), description);
    writeAlternatives(xml, QStringLiteral("dc:description"), description);
    xml.writeTextElement(QStringLiteral("xmp:CreatorTool"), QStringLiteral("Talvin"));
    // These close rdf:Description, rdf:RDF and x:xmpmeta, so that the closing instruction falls
    // outside the root element.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return xmp;
}

}
