-- The class database of KRIMBO DRAVEL on a school's own PostgreSQL server: every checked round
-- of every child, sent by the children's computers, read by the teacher's.
-- Run by scripts/maak-klasdatabase as a user that may create roles; psql variables:
--   computerwachtwoord, leraarwachtwoord   the passwords of the two roles
-- A round is known by the computer that kept it and its number there, so that a round sent
-- again after a lost answer is never kept twice.
\set ON_ERROR_STOP on
BEGIN;

CREATE TABLE IF NOT EXISTS klas_versie (versie integer NOT NULL);
INSERT INTO klas_versie SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM klas_versie);

CREATE TABLE IF NOT EXISTS ronde (
    computer uuid NOT NULL,
    lokaal bigint NOT NULL,
    naam text NOT NULL,
    tijd timestamptz NOT NULL,
    score integer NOT NULL CHECK (score BETWEEN 0 AND 10),
    label1 integer CHECK (label1 BETWEEN 1 AND 10),
    label2 integer CHECK (label2 BETWEEN 1 AND 10),
    label3 integer CHECK (label3 BETWEEN 1 AND 10),
    ontvangen timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (computer, lokaal)
);
CREATE INDEX IF NOT EXISTS ronde_naam ON ronde (naam, tijd);
CREATE INDEX IF NOT EXISTS ronde_tijd ON ronde (tijd);

CREATE TABLE IF NOT EXISTS plaatje (
    computer uuid NOT NULL,
    lokaal bigint NOT NULL,
    nummer integer NOT NULL CHECK (nummer BETWEEN 1 AND 5),
    aantal integer NOT NULL CHECK (aantal BETWEEN 1 AND 10),
    zak integer CHECK (zak BETWEEN 1 AND 3),
    goed boolean NOT NULL,
    tijd_ms integer CHECK (tijd_ms >= 0),
    PRIMARY KEY (computer, lokaal, nummer),
    FOREIGN KEY (computer, lokaal) REFERENCES ronde ON DELETE CASCADE
);

-- A child the teacher removed: every computer drops its own rounds of that child up to `tot`
-- at its next contact.
CREATE TABLE IF NOT EXISTS verwijderd (
    id bigserial PRIMARY KEY,
    naam text NOT NULL,
    tot timestamptz NOT NULL DEFAULT now()
);

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'krimbodravel_computer') THEN
        CREATE ROLE krimbodravel_computer LOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'krimbodravel_leraar') THEN
        CREATE ROLE krimbodravel_leraar LOGIN;
    END IF;
END
$$;
ALTER ROLE krimbodravel_computer PASSWORD :'computerwachtwoord';
ALTER ROLE krimbodravel_leraar PASSWORD :'leraarwachtwoord';

-- The children's computers only add rounds; they read no round, not even their own, and
-- remove nothing. They read which children were removed, and the schema's version.
REVOKE ALL ON ronde, plaatje, verwijderd, klas_versie FROM PUBLIC;
GRANT INSERT ON ronde, plaatje TO krimbodravel_computer;
GRANT SELECT ON verwijderd, klas_versie TO krimbodravel_computer;
-- The teacher reads and removes; the teacher's computer keeps rounds of its own too.
GRANT SELECT, INSERT, DELETE ON ronde, plaatje TO krimbodravel_leraar;
GRANT SELECT, INSERT ON verwijderd TO krimbodravel_leraar;
GRANT USAGE ON SEQUENCE verwijderd_id_seq TO krimbodravel_leraar;
GRANT SELECT ON klas_versie TO krimbodravel_leraar;

COMMIT;
